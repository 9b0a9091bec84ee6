<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandStrip</name>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>MainOptionsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Landmines</source>
        <translation>Landminen</translation>
    </message>
    <message>
        <source>Barels</source>
        <translation>Fässer</translation>
    </message>
    <message>
        <source>Landmines and barels</source>
        <translation>Landminen und Fässer</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Landscape objects</source>
        <translation>Landschaftsobjekte</translation>
    </message>
    <message>
        <source>Use LMB, RMB and SHIFT combinations</source>
        <translation>Linke und rechte Maustaste, auch zusammen mit UMSCHALT</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zarvel is running already, but it did not answer:</source>
        <translation>Zarvel läuft bereits, hat aber nicht geantwortet:</translation>
    </message>
    <message>
        <source>was not opened. Drop it on the running window.</source>
        <translation>wurde nicht geöffnet. Zieh die Datei auf das laufende Fenster.</translation>
    </message>
    <message>
        <source>Warning: schemes folder not found. You will be unable to save any scheme.</source>
        <translation>Warnung: Schema-Ordner nicht gefunden. Du wirst keine Schemata speichern können.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory and try again</source>
        <translation>- lege zarvel.exe in den W:A-Ordner und versuche es erneut</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Edit all</source>
        <translation>Alle ändern</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Cannot deal with this one:</source>
        <translation>Mit dieser Datei kann ich nichts anfangen:</translation>
    </message>
    <message>
        <source>Cannot deal with these:</source>
        <translation>Mit diesen Dateien kann ich nichts anfangen:</translation>
    </message>
    <message>
        <source> - not a scheme file</source>
        <translation> - keine Schema-Datei</translation>
    </message>
    <message>
        <source> - file size missmatch [&lt;&gt; 297/221 bytes]</source>
        <translation> - falsche Dateigröße [&lt;&gt; 297/221 Bytes]</translation>
    </message>
    <message>
        <source> - corrupted file header</source>
        <translation> - beschädigter Dateikopf</translation>
    </message>
    <message>
        <source>This editor works OK with a 3.6.31.0 WA version and higher</source>
        <translation>Dieser Editor funktioniert mit WA ab Version 3.6.31.0</translation>
    </message>
    <message>
        <source>Cannot paste this as a scheme:</source>
        <translation>Das lässt sich nicht als Schema einfügen:</translation>
    </message>
    <message>
        <source>A scheme pastes as its code (Copy scheme), as the JSON of zarvel-cli show --json, or as a scheme file copied in a file manager.</source>
        <translation>Ein Schema lässt sich als sein Code (Schema kopieren), als JSON von zarvel-cli show --json oder als im Dateimanager kopierte Schema-Datei einfügen.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Der Text ist leer.</translation>
    </message>
    <message>
        <source>It is neither a scheme code (&quot;WSC1-...&quot;) nor the JSON of show --json.</source>
        <translation>Das ist weder ein Schema-Code („WSC1-...“) noch das JSON von show --json.</translation>
    </message>
    <message>
        <source>It is not a scheme code: those start with &quot;WSC1-&quot;.</source>
        <translation>Das ist kein Schema-Code: Diese beginnen mit „WSC1-“.</translation>
    </message>
    <message>
        <source>It is a scheme code of version %1, which this Zarvel does not read (made by a newer one?).</source>
        <translation>Das ist ein Schema-Code der Version %1, die dieses Zarvel nicht liest (von einem neueren erstellt?).</translation>
    </message>
    <message>
        <source>The scheme code holds %1, which no code has (its character %2).</source>
        <translation>Der Schema-Code enthält %1, das in keinem Code vorkommt (sein %2. Zeichen).</translation>
    </message>
    <message>
        <source>The scheme code is cut short: %1 of %2 characters.</source>
        <translation>Der Schema-Code ist abgeschnitten: %1 von %2 Zeichen.</translation>
    </message>
    <message>
        <source>The scheme code is too long: %1 characters where a code has %2 (two codes run together?).</source>
        <translation>Der Schema-Code ist zu lang: %1 Zeichen, wo ein Code %2 hat (zwei Codes aneinandergehängt?).</translation>
    </message>
    <message>
        <source>The scheme code does not check out: a character in it is mistyped.</source>
        <translation>Der Schema-Code stimmt nicht: Ein Zeichen darin ist vertippt.</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Generated: %1</source>
        <translation>Erzeugt: %1</translation>
    </message>
    <message>
        <source>Unknown error at automatic scheme generation. Stopping.</source>
        <translation>Unbekannter Fehler beim automatischen Erzeugen von Schemata. Abbruch.</translation>
    </message>
    <message numerus="yes">
        <source>%n error/s fixed</source>
        <translation>
            <numerusform>%n Fehler behoben</numerusform>
            <numerusform>%n Fehler behoben</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot open the scheme folder</source>
        <translation>Der Schema-Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>#About</source>
        <translation>#Info</translation>
    </message>
    <message>
        <source>#Author:</source>
        <translation>#Autor:</translation>
    </message>
    <message>
        <source>The Zarvel developers</source>
        <translation>Die Zarvel-Entwickler</translation>
    </message>
    <message>
        <source>#My nicks on Wormnet:</source>
        <translation>#Meine Nicks im Wormnet:</translation>
    </message>
    <message>
        <source>#My web-site:</source>
        <translation>#Meine Website:</translation>
    </message>
    <message>
        <source>WOW. THAT&apos;S AMAZING!!!</source>
        <translation>WOW. DAS IST UNGLAUBLICH!!!</translation>
    </message>
    <message>
        <source>Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!</source>
        <translation>Heute ist der Tag, %1, an dem das ULTRAEINMALIGE Ereignis eintrat: RND() = RND()!!!</translation>
    </message>
    <message>
        <source>The VERY lucky number is %1. Remember it, do a screenshoot and send it to author of that program!</source>
        <translation>Die GANZ BESONDERE Glückszahl ist %1. Merk sie dir, mach einen Screenshot und schick ihn dem Autor dieses Programms!</translation>
    </message>
    <message>
        <source>Can&apos;t save: path not found.</source>
        <translation>Speichern nicht möglich: Pfad nicht gefunden.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory</source>
        <translation>- lege zarvel.exe in den W:A-Ordner</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>File already exists:  %1</source>
        <translation>Datei existiert bereits:  %1</translation>
    </message>
    <message>
        <source> - Overwrite?</source>
        <translation> - Überschreiben?</translation>
    </message>
    <message>
        <source>Enter name (w/o extension):<byte value="xd"/>
</source>
        <translation>Name eingeben (ohne Endung):<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Common settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Kisten</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>Landscape objects (click label to change)</source>
        <translation>Landschaftsobjekte (Anzeige anklicken)</translation>
    </message>
    <message>
        <source>Time options</source>
        <translation>Zeitoptionen</translation>
    </message>
    <message>
        <source>HP amount:</source>
        <translation>HP je Kiste:</translation>
    </message>
    <message>
        <source>0...255</source>
        <translation>0...255</translation>
    </message>
    <message>
        <source>Turn switch time:</source>
        <translation>Wechselzeit:</translation>
    </message>
    <message>
        <source>0...15 sec</source>
        <translation>0...15 Sek.</translation>
    </message>
    <message>
        <source>Fallback time:</source>
        <translation>Rückzug:</translation>
    </message>
    <message>
        <source>0...10 sec</source>
        <translation>0...10 Sek.</translation>
    </message>
    <message>
        <source>Rope fallback time:</source>
        <translation>Seil-Rückzug:</translation>
    </message>
    <message>
        <source>Turn order:</source>
        <translation>Zugfolge:</translation>
    </message>
    <message>
        <source>0 - default, 1 - manual, 2 - random worm takes turn</source>
        <translation>0 - Standard, 1 - manuell, 2 - ein zufälliger Wurm ist dran</translation>
    </message>
    <message>
        <source>Sudden Death type:</source>
        <translation>Sudden-Death-Art:</translation>
    </message>
    <message>
        <source>0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up</source>
        <translation>0 - Runde endet, 1 - Atomexplosion, 2 - 1 HP übrig, 3 - Wasser steigt</translation>
    </message>
    <message>
        <source>Water up speed:</source>
        <translation>Wasseranstieg:</translation>
    </message>
    <message>
        <source>0...3</source>
        <translation>0...3</translation>
    </message>
    <message>
        <source>Weapon chance:</source>
        <translation>Waffenkisten:</translation>
    </message>
    <message>
        <source>0...100, step 10</source>
        <translation>0...100, in Zehnerschritten</translation>
    </message>
    <message>
        <source>Utility chance:</source>
        <translation>Hilfsmittel:</translation>
    </message>
    <message>
        <source>Health chance:</source>
        <translation>Energiekisten:</translation>
    </message>
    <message>
        <source>Landmine timer:</source>
        <translation>Minenzünder:</translation>
    </message>
    <message>
        <source>0...3 sec, 4 - random</source>
        <translation>0...3 Sek., 4 - zufällig</translation>
    </message>
    <message>
        <source>Worms health:</source>
        <translation>Wurmenergie:</translation>
    </message>
    <message>
        <source>1...255</source>
        <translation>1...255</translation>
    </message>
    <message>
        <source>Turn time:</source>
        <translation>Zugzeit:</translation>
    </message>
    <message>
        <source>0...127 sec, 255 - infinite</source>
        <translation>0...127 Sek., 255 - unendlich</translation>
    </message>
    <message>
        <source>Round time:</source>
        <translation>Rundenzeit:</translation>
    </message>
    <message>
        <source>0...120 min</source>
        <translation>0...120 Min.</translation>
    </message>
    <message>
        <source>Rounds to victory:</source>
        <translation>Benötigte Siege:</translation>
    </message>
    <message>
        <source>1...9, 0 - disabled</source>
        <translation>1...9, 0 - aus</translation>
    </message>
    <message>
        <source>Ammo strategy:</source>
        <translation>Waffenvorrat:</translation>
    </message>
    <message>
        <source>0 - new ammo, 1 - new &amp; keep previous, 2 - no new ammo</source>
        <translation>0 - neue Munition, 1 - neue &amp; bisherige behalten, 2 - keine neue Munition</translation>
    </message>
    <message>
        <source>Fall damage:</source>
        <translation>Fallschaden:</translation>
    </message>
    <message>
        <source>0...1</source>
        <translation>0...1</translation>
    </message>
    <message>
        <source>Enable superweapons</source>
        <translation>Mit Superwaffen</translation>
    </message>
    <message>
        <source>Fight fire with fire! Ending is near</source>
        <translation>Feuer mit Feuer bekämpfen! Das Ende ist nah</translation>
    </message>
    <message>
        <source>Enable team weapons</source>
        <translation>Mit Teamwaffen</translation>
    </message>
    <message>
        <source>If false, you can&apos;t use your favorite Skunk</source>
        <translation>Wenn aus, musst du auf deinen geliebten Skunk verzichten</translation>
    </message>
    <message>
        <source>Automatic replays</source>
        <translation>Auto-Replays</translation>
    </message>
    <message>
        <source>Hey mom look at me, I&apos;m on the video!</source>
        <translation>Hey Mama, guck mal, ich bin im Video!</translation>
    </message>
    <message>
        <source>Show Sudden Death timer</source>
        <translation>Zeit bis Sudden Death</translation>
    </message>
    <message>
        <source>This makes you know how long is your life</source>
        <translation>Damit weißt du, wie lange du noch zu leben hast</translation>
    </message>
    <message>
        <source>Damage * 2</source>
        <translation>Schaden*2</translation>
    </message>
    <message>
        <source>If enabled, every team will get double damage perk at first turn</source>
        <translation>Wenn aktiv, bekommt jedes Team im ersten Zug den Doppelschaden-Bonus</translation>
    </message>
    <message>
        <source>Worms are fixed</source>
        <translation>Würmer fixiert</translation>
    </message>
    <message>
        <source>No freedom to go home</source>
        <translation>Keine Freiheit, kein Heimweg</translation>
    </message>
    <message>
        <source>Donor cards</source>
        <translation>Nachlass</translation>
    </message>
    <message>
        <source>Teams will drop their weapons on defeat</source>
        <translation>Besiegte Teams hinterlassen ihre Waffen</translation>
    </message>
    <message>
        <source>Fake mines</source>
        <translation>Attrappen</translation>
    </message>
    <message>
        <source>When you think that you&apos;re dead, you may just hear psss</source>
        <translation>Wenn du denkst, du bist tot, hörst du vielleicht nur pfffft</translation>
    </message>
    <message>
        <source>Grenade powerup</source>
        <translation>Grenade-Bonus</translation>
    </message>
    <message>
        <source>Serious damage</source>
        <translation>Ordentlich Schaden</translation>
    </message>
    <message>
        <source>Shotgun powerup</source>
        <translation>Shotgun-Bonus</translation>
    </message>
    <message>
        <source>Nice shoot, sir</source>
        <translation>Schöner Schuss, Sir</translation>
    </message>
    <message>
        <source>Cluster powerup</source>
        <translation>Cluster-Bonus</translation>
    </message>
    <message>
        <source>War is War</source>
        <translation>Krieg ist Krieg</translation>
    </message>
    <message>
        <source>Longbow powerup</source>
        <translation>Longbow-Bonus</translation>
    </message>
    <message>
        <source>Robin Who likes this</source>
        <translation>Robin Who gefällt das</translation>
    </message>
    <message>
        <source>God mode</source>
        <translation>Gottmodus</translation>
    </message>
    <message>
        <source>Worms are Godlike</source>
        <translation>Würmer sind gottgleich</translation>
    </message>
    <message>
        <source>Indestructible terrain</source>
        <translation>Boden unzerstörbar</translation>
    </message>
    <message>
        <source>Terrain is Godlike</source>
        <translation>Der Boden ist gottgleich</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Blut</translation>
    </message>
    <message>
        <source>Worms and blood. Sic.</source>
        <translation>Würmer und Blut. Sic!</translation>
    </message>
    <message>
        <source>Supersheep = Aquasheep</source>
        <translation>Supersheep = Aquasheep</translation>
    </message>
    <message>
        <source>Now you can&apos;t drown your Supershit</source>
        <translation>Jetzt säuft dein Supershit nicht mehr ab</translation>
    </message>
    <message>
        <source>Sheep in every box</source>
        <translation>Jede Kiste: Sheep</translation>
    </message>
    <message>
        <source>Boring</source>
        <translation>Langweilig</translation>
    </message>
    <message>
        <source>Manual worms placement</source>
        <translation>Würmer selbst platzieren</translation>
    </message>
    <message>
        <source>Manual is NOT random</source>
        <translation>Manuell heißt NICHT zufällig</translation>
    </message>
    <message>
        <source>Amount. 0...9, 10 - infinite</source>
        <translation>Anzahl. 0...9, 10 - unendlich</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>%1 Anzahl</translation>
    </message>
    <message>
        <source>Edit all amount</source>
        <translation>Anzahl für alle</translation>
    </message>
    <message>
        <source>Power. 0...4</source>
        <translation>Stärke. 0...4</translation>
    </message>
    <message>
        <source>%1 power</source>
        <translation>%1 Stärke</translation>
    </message>
    <message>
        <source>Edit all power</source>
        <translation>Stärke für alle</translation>
    </message>
    <message>
        <source>Delay. 0...9</source>
        <translation>Verzögerung. 0...9</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <translation>%1 Verzögerung</translation>
    </message>
    <message>
        <source>Edit all delay</source>
        <translation>Verzögerung für alle</translation>
    </message>
    <message>
        <source>Box chance. 0...5</source>
        <translation>Kistenchance. 0...5</translation>
    </message>
    <message>
        <source>%1 box chance</source>
        <translation>%1 Kistenchance</translation>
    </message>
    <message>
        <source>Edit all box chance</source>
        <translation>Kistenchance für alle</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Launch game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>&gt;&gt; Drag &amp;&amp; Drop scheme here &lt;&lt;</source>
        <translation>&gt;&gt; Schema hierher ziehen &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to open schemes folder</source>
        <translation>Klicken, um den Schema-Ordner zu öffnen</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Roll it [hotkey: R]</source>
        <translation>Auswürfeln [Taste: R]</translation>
    </message>
    <message>
        <source>Randomize &amp;&amp; Save</source>
        <translation>Würfeln &amp;&amp; Sichern</translation>
    </message>
    <message>
        <source>+1 scheme</source>
        <translation>+1 Schema</translation>
    </message>
    <message>
        <source>Walk For Weapons: infinite weapon amount, no weapon delay, crate chances 0 except health, min round time = 21m</source>
        <translation>Walk For Weapons: unendlich viele Waffen, keine Waffenverzögerung, Kistenchancen 0 außer Energie, min. Rundenzeit = 21 Min.</translation>
    </message>
    <message>
        <source>Default: randomized balanced scheme by Orvenna :3</source>
        <translation>Standard: ausgewogenes Zufallsschema von Orvenna :3</translation>
    </message>
    <message>
        <source>Overkill: some values may be set higher than usually game allows</source>
        <translation>Overkill: manche Werte können höher ausfallen, als das Spiel sonst erlaubt</translation>
    </message>
    <message>
        <source>No Weapons: only crates, crate chances are 100% for wep 50% util, no health box, min round time = 21m</source>
        <translation>Keine Waffen: nur Kisten, Kistenchancen 100% für Waffen, 50% für Hilfsmittel, keine Energiekisten, min. Rundenzeit = 21 Min.</translation>
    </message>
    <message>
        <source>Random options</source>
        <translation>Zufallsoptionen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>New schemes will be GENERATED AND SAVED while enabled</source>
        <translation>Solange aktiv, werden neue Schemata ERZEUGT UND GESPEICHERT</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Sichern...</translation>
    </message>
    <message>
        <source>Fix scheme</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>This will reset overpowered values to normal</source>
        <translation>Setzt übertriebene Werte auf normal zurück</translation>
    </message>
    <message>
        <source>Reset all to 0</source>
        <translation>Alle auf 0</translation>
    </message>
    <message>
        <source>Set up your weapons</source>
        <translation>Stell deine Waffen ein</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Copy scheme</source>
        <translation>Schema kopieren</translation>
    </message>
    <message>
        <source>Paste scheme</source>
        <translation>Schema einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Open scheme</source>
        <translation>Schema öffnen</translation>
    </message>
    <message>
        <source>Scheme files (*.wsc)</source>
        <translation>Schema-Dateien (*.wsc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
</TS>
