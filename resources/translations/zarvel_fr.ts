<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandStrip</name>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MainOptionsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Landmines</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Barels</source>
        <translation>Barils</translation>
    </message>
    <message>
        <source>Landmines and barels</source>
        <translation>Mines et barils</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Options principales</translation>
    </message>
    <message>
        <source>Landscape objects</source>
        <translation>Objets du terrain</translation>
    </message>
    <message>
        <source>Use LMB, RMB and SHIFT combinations</source>
        <translation>Clic gauche, clic droit et combinaisons avec MAJ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zarvel is running already, but it did not answer:</source>
        <translation>Zarvel est déjà ouvert, mais il n&apos;a pas répondu&#xa0;:</translation>
    </message>
    <message>
        <source>was not opened. Drop it on the running window.</source>
        <translation>n&apos;a pas été ouvert. Déposez-le sur la fenêtre déjà ouverte.</translation>
    </message>
    <message>
        <source>Warning: schemes folder not found. You will be unable to save any scheme.</source>
        <translation>Attention&#xa0;: dossier des schémas introuvable. Vous ne pourrez enregistrer aucun schéma.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory and try again</source>
        <translation>- placez zarvel.exe dans le dossier de W:A et réessayez</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Edit all</source>
        <translation>Tout modifier</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Cannot deal with this one:</source>
        <translation>Impossible de traiter celui-ci&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot deal with these:</source>
        <translation>Impossible de traiter ceux-ci&#xa0;:</translation>
    </message>
    <message>
        <source> - not a scheme file</source>
        <translation> - pas un fichier de schéma</translation>
    </message>
    <message>
        <source> - file size missmatch [&lt;&gt; 297/221 bytes]</source>
        <translation> - taille de fichier incorrecte [&lt;&gt; 297/221 octets]</translation>
    </message>
    <message>
        <source> - corrupted file header</source>
        <translation> - en-tête de fichier corrompu</translation>
    </message>
    <message>
        <source>This editor works OK with a 3.6.31.0 WA version and higher</source>
        <translation>Cet éditeur fonctionne avec WA en version 3.6.31.0 ou plus récente</translation>
    </message>
    <message>
        <source>Cannot paste this as a scheme:</source>
        <translation>Impossible de coller ceci comme schéma&#xa0;:</translation>
    </message>
    <message>
        <source>A scheme pastes as its code (Copy scheme), as the JSON of zarvel-cli show --json, or as a scheme file copied in a file manager.</source>
        <translation>Un schéma se colle sous forme de code (Copier le schéma), de JSON issu de zarvel-cli show --json, ou de fichier de schéma copié dans un gestionnaire de fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Le texte est vide.</translation>
    </message>
    <message>
        <source>It is neither a scheme code (&quot;WSC1-...&quot;) nor the JSON of show --json.</source>
        <translation>Ce n’est ni un code de schéma («&#xa0;WSC1-...&#xa0;») ni le JSON de show --json.</translation>
    </message>
    <message>
        <source>It is not a scheme code: those start with &quot;WSC1-&quot;.</source>
        <translation>Ce n’est pas un code de schéma&#xa0;: ceux-ci commencent par «&#xa0;WSC1-&#xa0;».</translation>
    </message>
    <message>
        <source>It is a scheme code of version %1, which this Zarvel does not read (made by a newer one?).</source>
        <translation>C’est un code de schéma de version %1, que ce Zarvel ne lit pas (créé par un plus récent&#xa0;?).</translation>
    </message>
    <message>
        <source>The scheme code holds %1, which no code has (its character %2).</source>
        <translation>Le code de schéma contient %1, qu’aucun code ne contient (son caractère n°&#xa0;%2).</translation>
    </message>
    <message>
        <source>The scheme code is cut short: %1 of %2 characters.</source>
        <translation>Le code de schéma est tronqué&#xa0;: %1 caractères sur %2.</translation>
    </message>
    <message>
        <source>The scheme code is too long: %1 characters where a code has %2 (two codes run together?).</source>
        <translation>Le code de schéma est trop long&#xa0;: %1 caractères là où un code en a %2 (deux codes collés&#xa0;?).</translation>
    </message>
    <message>
        <source>The scheme code does not check out: a character in it is mistyped.</source>
        <translation>Le code de schéma ne se vérifie pas&#xa0;: un caractère y est mal tapé.</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Generated: %1</source>
        <translation>Générés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown error at automatic scheme generation. Stopping.</source>
        <translation>Erreur inconnue pendant la génération automatique de schémas. Arrêt.</translation>
    </message>
    <message numerus="yes">
        <source>%n error/s fixed</source>
        <translation>
            <numerusform>%n erreur corrigée</numerusform>
            <numerusform>%n erreurs corrigées</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1</source>
        <translation>Impossible de lancer %1</translation>
    </message>
    <message>
        <source>Cannot open the scheme folder</source>
        <translation>Impossible d&apos;ouvrir le dossier des schémas</translation>
    </message>
    <message>
        <source>#About</source>
        <translation>#À propos</translation>
    </message>
    <message>
        <source>#Author:</source>
        <translation>#Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>The Zarvel developers</source>
        <translation>Les développeurs de Zarvel</translation>
    </message>
    <message>
        <source>#My nicks on Wormnet:</source>
        <translation>#Mes pseudos sur Wormnet&#xa0;:</translation>
    </message>
    <message>
        <source>#My web-site:</source>
        <translation>#Mon site web&#xa0;:</translation>
    </message>
    <message>
        <source>WOW. THAT&apos;S AMAZING!!!</source>
        <translation>WAOUH. C&apos;EST INCROYABLE&#xa0;!!!</translation>
    </message>
    <message>
        <source>Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!</source>
        <translation>C&apos;est aujourd&apos;hui, %1, que s&apos;est produit l&apos;événement ULTRA-UNIQUE&#xa0;: RND() = RND()&#xa0;!!!</translation>
    </message>
    <message>
        <source>The VERY lucky number is %1. Remember it, do a screenshoot and send it to author of that program!</source>
        <translation>Le nombre qui porte TRÈS bonheur est %1. Retenez-le, faites une capture d&apos;écran et envoyez-la à l&apos;auteur de ce programme&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t save: path not found.</source>
        <translation>Enregistrement impossible&#xa0;: chemin introuvable.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory</source>
        <translation>- placez zarvel.exe dans le dossier de W:A</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>File already exists:  %1</source>
        <translation>Le fichier existe déjà&#xa0;:  %1</translation>
    </message>
    <message>
        <source> - Overwrite?</source>
        <translation> - Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Enter name (w/o extension):<byte value="xd"/>
</source>
        <translation>Entrez le nom (sans extension)&#xa0;:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Common settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Caisses</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Triche</translation>
    </message>
    <message>
        <source>Landscape objects (click label to change)</source>
        <translation>Objets du terrain (cliquez pour changer)</translation>
    </message>
    <message>
        <source>Time options</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>HP amount:</source>
        <translation>PV/caisse:</translation>
    </message>
    <message>
        <source>0...255</source>
        <translation>0...255</translation>
    </message>
    <message>
        <source>Turn switch time:</source>
        <translation>Délai inter-tours:</translation>
    </message>
    <message>
        <source>0...15 sec</source>
        <translation>0...15 s</translation>
    </message>
    <message>
        <source>Fallback time:</source>
        <translation>Délai de repli:</translation>
    </message>
    <message>
        <source>0...10 sec</source>
        <translation>0...10 s</translation>
    </message>
    <message>
        <source>Rope fallback time:</source>
        <translation>Repli après corde:</translation>
    </message>
    <message>
        <source>Turn order:</source>
        <translation>Qui joue:</translation>
    </message>
    <message>
        <source>0 - default, 1 - manual, 2 - random worm takes turn</source>
        <translation>0 - par défaut, 1 - au choix, 2 - un ver au hasard joue</translation>
    </message>
    <message>
        <source>Sudden Death type:</source>
        <translation>Mort subite:</translation>
    </message>
    <message>
        <source>0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up</source>
        <translation>0 - fin de la manche, 1 - explosion nucléaire, 2 - 1 PV restant, 3 - montée des eaux</translation>
    </message>
    <message>
        <source>Water up speed:</source>
        <translation>Montée d&apos;eau:</translation>
    </message>
    <message>
        <source>0...3</source>
        <translation>0...3</translation>
    </message>
    <message>
        <source>Weapon chance:</source>
        <translation>Taux d&apos;armes:</translation>
    </message>
    <message>
        <source>0...100, step 10</source>
        <translation>0...100, par pas de 10</translation>
    </message>
    <message>
        <source>Utility chance:</source>
        <translation>Taux d&apos;outils:</translation>
    </message>
    <message>
        <source>Health chance:</source>
        <translation>Taux de santé:</translation>
    </message>
    <message>
        <source>Landmine timer:</source>
        <translation>Délai mines:</translation>
    </message>
    <message>
        <source>0...3 sec, 4 - random</source>
        <translation>0...3 s, 4 - aléatoire</translation>
    </message>
    <message>
        <source>Worms health:</source>
        <translation>Vie des vers:</translation>
    </message>
    <message>
        <source>1...255</source>
        <translation>1...255</translation>
    </message>
    <message>
        <source>Turn time:</source>
        <translation>Tour:</translation>
    </message>
    <message>
        <source>0...127 sec, 255 - infinite</source>
        <translation>0...127 s, 255 - illimité</translation>
    </message>
    <message>
        <source>Round time:</source>
        <translation>Manche:</translation>
    </message>
    <message>
        <source>0...120 min</source>
        <translation>0...120 min</translation>
    </message>
    <message>
        <source>Rounds to victory:</source>
        <translation>Nb de victoires:</translation>
    </message>
    <message>
        <source>1...9, 0 - disabled</source>
        <translation>1...9, 0 - désactivé</translation>
    </message>
    <message>
        <source>Ammo strategy:</source>
        <translation>Stock d&apos;armes:</translation>
    </message>
    <message>
        <source>0 - new ammo, 1 - new &amp; keep previous, 2 - no new ammo</source>
        <translation>0 - nouvelles munitions, 1 - nouvelles &amp; anciennes gardées, 2 - pas de nouvelles munitions</translation>
    </message>
    <message>
        <source>Fall damage:</source>
        <translation>Dég. chute:</translation>
    </message>
    <message>
        <source>0...1</source>
        <translation>0...1</translation>
    </message>
    <message>
        <source>Enable superweapons</source>
        <translation>Super-armes</translation>
    </message>
    <message>
        <source>Fight fire with fire! Ending is near</source>
        <translation>Combattre le feu par le feu&#xa0;! La fin est proche</translation>
    </message>
    <message>
        <source>Enable team weapons</source>
        <translation>Armes d&apos;équipe</translation>
    </message>
    <message>
        <source>If false, you can&apos;t use your favorite Skunk</source>
        <translation>Sinon, adieu ta Skunk préférée</translation>
    </message>
    <message>
        <source>Automatic replays</source>
        <translation>Replays auto</translation>
    </message>
    <message>
        <source>Hey mom look at me, I&apos;m on the video!</source>
        <translation>Regarde maman, je passe à la télé&#xa0;!</translation>
    </message>
    <message>
        <source>Show Sudden Death timer</source>
        <translation>Chrono de mort subite</translation>
    </message>
    <message>
        <source>This makes you know how long is your life</source>
        <translation>Pour savoir combien de temps il te reste à vivre</translation>
    </message>
    <message>
        <source>Damage * 2</source>
        <translation>Dégâts * 2</translation>
    </message>
    <message>
        <source>If enabled, every team will get double damage perk at first turn</source>
        <translation>Si coché, chaque équipe reçoit le bonus de dégâts doublés dès le premier tour</translation>
    </message>
    <message>
        <source>Worms are fixed</source>
        <translation>Vers immobiles</translation>
    </message>
    <message>
        <source>No freedom to go home</source>
        <translation>Interdit de rentrer à la maison</translation>
    </message>
    <message>
        <source>Donor cards</source>
        <translation>Héritage</translation>
    </message>
    <message>
        <source>Teams will drop their weapons on defeat</source>
        <translation>Cartes de donneur&#xa0;: les équipes vaincues lâchent leurs armes</translation>
    </message>
    <message>
        <source>Fake mines</source>
        <translation>Mines HS</translation>
    </message>
    <message>
        <source>When you think that you&apos;re dead, you may just hear psss</source>
        <translation>Quand tu te crois mort, il se peut que tu entendes juste pschitt</translation>
    </message>
    <message>
        <source>Grenade powerup</source>
        <translation>Grenade boostée</translation>
    </message>
    <message>
        <source>Serious damage</source>
        <translation>Des dégâts sérieux</translation>
    </message>
    <message>
        <source>Shotgun powerup</source>
        <translation>Shotgun boosté</translation>
    </message>
    <message>
        <source>Nice shoot, sir</source>
        <translation>Joli tir, monsieur</translation>
    </message>
    <message>
        <source>Cluster powerup</source>
        <translation>Cluster boostée</translation>
    </message>
    <message>
        <source>War is War</source>
        <translation>La guerre, c&apos;est la guerre</translation>
    </message>
    <message>
        <source>Longbow powerup</source>
        <translation>Longbow boosté</translation>
    </message>
    <message>
        <source>Robin Who likes this</source>
        <translation>Robin des Quoi aime ça</translation>
    </message>
    <message>
        <source>God mode</source>
        <translation>Mode dieu</translation>
    </message>
    <message>
        <source>Worms are Godlike</source>
        <translation>Les vers sont divins</translation>
    </message>
    <message>
        <source>Indestructible terrain</source>
        <translation>Terrain incassable</translation>
    </message>
    <message>
        <source>Terrain is Godlike</source>
        <translation>Le terrain est divin</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Sang</translation>
    </message>
    <message>
        <source>Worms and blood. Sic.</source>
        <translation>Des vers et du sang. Sic.</translation>
    </message>
    <message>
        <source>Supersheep = Aquasheep</source>
        <translation>Supersheep = Aquasheep</translation>
    </message>
    <message>
        <source>Now you can&apos;t drown your Supershit</source>
        <translation>Fini de noyer ton Supershit</translation>
    </message>
    <message>
        <source>Sheep in every box</source>
        <translation>Caisses à moutons</translation>
    </message>
    <message>
        <source>Boring</source>
        <translation>Lassant</translation>
    </message>
    <message>
        <source>Manual worms placement</source>
        <translation>Placement manuel</translation>
    </message>
    <message>
        <source>Manual is NOT random</source>
        <translation>Manuel, ça veut dire PAS au hasard</translation>
    </message>
    <message>
        <source>Amount. 0...9, 10 - infinite</source>
        <translation>Quantité. 0...9, 10 - illimitée</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>%1&#xa0;: quantité</translation>
    </message>
    <message>
        <source>Edit all amount</source>
        <translation>Tout modifier&#xa0;: quantité</translation>
    </message>
    <message>
        <source>Power. 0...4</source>
        <translation>Puissance. 0...4</translation>
    </message>
    <message>
        <source>%1 power</source>
        <translation>%1&#xa0;: puissance</translation>
    </message>
    <message>
        <source>Edit all power</source>
        <translation>Tout modifier&#xa0;: puissance</translation>
    </message>
    <message>
        <source>Delay. 0...9</source>
        <translation>Délai. 0...9</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <translation>%1&#xa0;: délai</translation>
    </message>
    <message>
        <source>Edit all delay</source>
        <translation>Tout modifier&#xa0;: délai</translation>
    </message>
    <message>
        <source>Box chance. 0...5</source>
        <translation>Probabilité en caisse. 0...5</translation>
    </message>
    <message>
        <source>%1 box chance</source>
        <translation>%1&#xa0;: probabilité en caisse</translation>
    </message>
    <message>
        <source>Edit all box chance</source>
        <translation>Tout modifier&#xa0;: probabilité en caisse</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Launch game</source>
        <translation>Lancer le jeu</translation>
    </message>
    <message>
        <source>&gt;&gt; Drag &amp;&amp; Drop scheme here &lt;&lt;</source>
        <translation>&gt;&gt; Glissez &amp;&amp; déposez ici &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to open schemes folder</source>
        <translation>Cliquez pour ouvrir le dossier des schémas</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Roll it [hotkey: R]</source>
        <translation>Lancez les dés [raccourci&#xa0;: R]</translation>
    </message>
    <message>
        <source>Randomize &amp;&amp; Save</source>
        <translation>Aléatoire &amp;&amp; Sauver</translation>
    </message>
    <message>
        <source>+1 scheme</source>
        <translation>+1 schéma</translation>
    </message>
    <message>
        <source>Walk For Weapons: infinite weapon amount, no weapon delay, crate chances 0 except health, min round time = 21m</source>
        <translation>Walk For Weapons&#xa0;: armes en quantité illimitée, sans délai, caisses à 0 sauf santé, durée de manche min. = 21 min</translation>
    </message>
    <message>
        <source>Default: randomized balanced scheme by Orvenna :3</source>
        <translation>Défaut&#xa0;: schéma aléatoire équilibré, par Orvenna :3</translation>
    </message>
    <message>
        <source>Overkill: some values may be set higher than usually game allows</source>
        <translation>Overkill&#xa0;: certaines valeurs peuvent dépasser ce que le jeu permet d&apos;habitude</translation>
    </message>
    <message>
        <source>No Weapons: only crates, crate chances are 100% for wep 50% util, no health box, min round time = 21m</source>
        <translation>No Weapons (sans armes)&#xa0;: caisses uniquement, 100&#xa0;% d&apos;armes, 50&#xa0;% d&apos;outils, pas de caisse de santé, durée de manche min. = 21 min</translation>
    </message>
    <message>
        <source>Random options</source>
        <translation>Mode aléatoire</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>New schemes will be GENERATED AND SAVED while enabled</source>
        <translation>Tant que c&apos;est coché, de nouveaux schémas sont GÉNÉRÉS ET ENREGISTRÉS</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Sauver...</translation>
    </message>
    <message>
        <source>Fix scheme</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>This will reset overpowered values to normal</source>
        <translation>Ramène à la normale les valeurs trop puissantes</translation>
    </message>
    <message>
        <source>Reset all to 0</source>
        <translation>Tout à zéro</translation>
    </message>
    <message>
        <source>Set up your weapons</source>
        <translation>Réglez vos armes</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Copy scheme</source>
        <translation>Copier le schéma</translation>
    </message>
    <message>
        <source>Paste scheme</source>
        <translation>Coller un schéma</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Open scheme</source>
        <translation>Ouvrir un schéma</translation>
    </message>
    <message>
        <source>Scheme files (*.wsc)</source>
        <translation>Fichiers de schéma (*.wsc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
