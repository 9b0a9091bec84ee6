<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandStrip</name>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>MainOptionsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Landmines</source>
        <translation>Minas</translation>
    </message>
    <message>
        <source>Barels</source>
        <translation>Barriles</translation>
    </message>
    <message>
        <source>Landmines and barels</source>
        <translation>Minas y barriles</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Opciones principales</translation>
    </message>
    <message>
        <source>Landscape objects</source>
        <translation>Objetos del terreno</translation>
    </message>
    <message>
        <source>Use LMB, RMB and SHIFT combinations</source>
        <translation>Usa combinaciones de botón izquierdo, botón derecho y MAYÚS</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zarvel is running already, but it did not answer:</source>
        <translation>Zarvel ya se está ejecutando, pero no ha respondido:</translation>
    </message>
    <message>
        <source>was not opened. Drop it on the running window.</source>
        <translation>no se ha abierto. Suéltalo en la ventana de Zarvel abierta.</translation>
    </message>
    <message>
        <source>Warning: schemes folder not found. You will be unable to save any scheme.</source>
        <translation>Aviso: no se encuentra la carpeta de esquemas. No podrás guardar ningún esquema.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory and try again</source>
        <translation>- coloca zarvel.exe en la carpeta de W:A y vuelve a intentarlo</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>Edit all</source>
        <translation>Editar todas</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Cannot deal with this one:</source>
        <translation>No sé qué hacer con este:</translation>
    </message>
    <message>
        <source>Cannot deal with these:</source>
        <translation>No sé qué hacer con estos:</translation>
    </message>
    <message>
        <source> - not a scheme file</source>
        <translation> - no es un archivo de esquema</translation>
    </message>
    <message>
        <source> - file size missmatch [&lt;&gt; 297/221 bytes]</source>
        <translation> - tamaño de archivo incorrecto [&lt;&gt; 297/221 bytes]</translation>
    </message>
    <message>
        <source> - corrupted file header</source>
        <translation> - cabecera de archivo dañada</translation>
    </message>
    <message>
        <source>This editor works OK with a 3.6.31.0 WA version and higher</source>
        <translation>Este editor funciona bien con la versión 3.6.31.0 de WA o superior</translation>
    </message>
    <message>
        <source>Cannot paste this as a scheme:</source>
        <translation>No se puede pegar esto como esquema:</translation>
    </message>
    <message>
        <source>A scheme pastes as its code (Copy scheme), as the JSON of zarvel-cli show --json, or as a scheme file copied in a file manager.</source>
        <translation>Un esquema se pega como su código (Copiar esquema), como el JSON de zarvel-cli show --json o como un archivo de esquema copiado en un gestor de archivos.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>El texto está vacío.</translation>
    </message>
    <message>
        <source>It is neither a scheme code (&quot;WSC1-...&quot;) nor the JSON of show --json.</source>
        <translation>No es ni un código de esquema («WSC1-...») ni el JSON de show --json.</translation>
    </message>
    <message>
        <source>It is not a scheme code: those start with &quot;WSC1-&quot;.</source>
        <translation>No es un código de esquema: estos empiezan por «WSC1-».</translation>
    </message>
    <message>
        <source>It is a scheme code of version %1, which this Zarvel does not read (made by a newer one?).</source>
        <translation>Es un código de esquema de la versión %1, que este Zarvel no lee (¿hecho por uno más nuevo?).</translation>
    </message>
    <message>
        <source>The scheme code holds %1, which no code has (its character %2).</source>
        <translation>El código de esquema contiene %1, que ningún código tiene (su carácter %2).</translation>
    </message>
    <message>
        <source>The scheme code is cut short: %1 of %2 characters.</source>
        <translation>El código de esquema está cortado: %1 de %2 caracteres.</translation>
    </message>
    <message>
        <source>The scheme code is too long: %1 characters where a code has %2 (two codes run together?).</source>
        <translation>El código de esquema es demasiado largo: %1 caracteres donde un código tiene %2 (¿dos códigos juntos?).</translation>
    </message>
    <message>
        <source>The scheme code does not check out: a character in it is mistyped.</source>
        <translation>El código de esquema no cuadra: hay un carácter mal escrito.</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Generated: %1</source>
        <translation>Creados: %1</translation>
    </message>
    <message>
        <source>Unknown error at automatic scheme generation. Stopping.</source>
        <translation>Error desconocido en la generación automática de esquemas. Se detiene.</translation>
    </message>
    <message numerus="yes">
        <source>%n error/s fixed</source>
        <translation>
            <numerusform>%n error corregido</numerusform>
            <numerusform>%n errores corregidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1</source>
        <translation>No se puede iniciar %1</translation>
    </message>
    <message>
        <source>Cannot open the scheme folder</source>
        <translation>No se puede abrir la carpeta de esquemas</translation>
    </message>
    <message>
        <source>#About</source>
        <translation>#Acerca de</translation>
    </message>
    <message>
        <source>#Author:</source>
        <translation>#Autor:</translation>
    </message>
    <message>
        <source>The Zarvel developers</source>
        <translation>Los desarrolladores de Zarvel</translation>
    </message>
    <message>
        <source>#My nicks on Wormnet:</source>
        <translation>#Mis nicks en Wormnet:</translation>
    </message>
    <message>
        <source>#My web-site:</source>
        <translation>#Mi sitio web:</translation>
    </message>
    <message>
        <source>WOW. THAT&apos;S AMAZING!!!</source>
        <translation>¡GUAU! ¡¡¡ES INCREÍBLE!!!</translation>
    </message>
    <message>
        <source>Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!</source>
        <translation>Hoy es el día, %1, en que ocurrió un evento ULTRAÚNICO: ¡¡¡RND() = RND()!!!</translation>
    </message>
    <message>
        <source>The VERY lucky number is %1. Remember it, do a screenshoot and send it to author of that program!</source>
        <translation>El número MUY afortunado es el %1. ¡Recuérdalo, haz una captura de pantalla y envíasela al autor de este programa!</translation>
    </message>
    <message>
        <source>Can&apos;t save: path not found.</source>
        <translation>No se puede guardar: ruta no encontrada.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory</source>
        <translation>- coloca zarvel.exe en la carpeta de W:A</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>File already exists:  %1</source>
        <translation>El archivo ya existe:  %1</translation>
    </message>
    <message>
        <source> - Overwrite?</source>
        <translation> - ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Enter name (w/o extension):<byte value="xd"/>
</source>
        <translation>Escribe el nombre (sin extensión):<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Common settings</source>
        <translation>Ajustes comunes</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Trucos</translation>
    </message>
    <message>
        <source>Landscape objects (click label to change)</source>
        <translation>Objetos del terreno (clic para cambiar)</translation>
    </message>
    <message>
        <source>Time options</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>HP amount:</source>
        <translation>PV botiq.:</translation>
    </message>
    <message>
        <source>0...255</source>
        <translation>0...255</translation>
    </message>
    <message>
        <source>Turn switch time:</source>
        <translation>Entre turnos:</translation>
    </message>
    <message>
        <source>0...15 sec</source>
        <translation>0...15 seg</translation>
    </message>
    <message>
        <source>Fallback time:</source>
        <translation>Retirada:</translation>
    </message>
    <message>
        <source>0...10 sec</source>
        <translation>0...10 seg</translation>
    </message>
    <message>
        <source>Rope fallback time:</source>
        <translation>Retirada cuerda:</translation>
    </message>
    <message>
        <source>Turn order:</source>
        <translation>Turnos:</translation>
    </message>
    <message>
        <source>0 - default, 1 - manual, 2 - random worm takes turn</source>
        <translation>0 - normal, 1 - manual, 2 - juega un gusano al azar</translation>
    </message>
    <message>
        <source>Sudden Death type:</source>
        <translation>Muerte súbita:</translation>
    </message>
    <message>
        <source>0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up</source>
        <translation>0 - fin de la ronda, 1 - explosión nuclear, 2 - queda 1 PV, 3 - sube el agua</translation>
    </message>
    <message>
        <source>Water up speed:</source>
        <translation>Subida de agua:</translation>
    </message>
    <message>
        <source>0...3</source>
        <translation>0...3</translation>
    </message>
    <message>
        <source>Weapon chance:</source>
        <translation>Prob. armas:</translation>
    </message>
    <message>
        <source>0...100, step 10</source>
        <translation>0...100, de 10 en 10</translation>
    </message>
    <message>
        <source>Utility chance:</source>
        <translation>Prob. utilidad:</translation>
    </message>
    <message>
        <source>Health chance:</source>
        <translation>Prob. botiquín:</translation>
    </message>
    <message>
        <source>Landmine timer:</source>
        <translation>Retardo minas:</translation>
    </message>
    <message>
        <source>0...3 sec, 4 - random</source>
        <translation>0...3 seg, 4 - aleatorio</translation>
    </message>
    <message>
        <source>Worms health:</source>
        <translation>Vida gusanos:</translation>
    </message>
    <message>
        <source>1...255</source>
        <translation>1...255</translation>
    </message>
    <message>
        <source>Turn time:</source>
        <translation>Turno:</translation>
    </message>
    <message>
        <source>0...127 sec, 255 - infinite</source>
        <translation>0...127 seg, 255 - infinito</translation>
    </message>
    <message>
        <source>Round time:</source>
        <translation>Ronda:</translation>
    </message>
    <message>
        <source>0...120 min</source>
        <translation>0...120 min</translation>
    </message>
    <message>
        <source>Rounds to victory:</source>
        <translation>Rondas a ganar:</translation>
    </message>
    <message>
        <source>1...9, 0 - disabled</source>
        <translation>1...9, 0 - desactivado</translation>
    </message>
    <message>
        <source>Ammo strategy:</source>
        <translation>Munición:</translation>
    </message>
    <message>
        <source>0 - new ammo, 1 - new &amp; keep previous, 2 - no new ammo</source>
        <translation>0 - munición nueva, 1 - nueva y se conserva la anterior, 2 - sin munición nueva</translation>
    </message>
    <message>
        <source>Fall damage:</source>
        <translation>Daño caída:</translation>
    </message>
    <message>
        <source>0...1</source>
        <translation>0...1</translation>
    </message>
    <message>
        <source>Enable superweapons</source>
        <translation>Activar superarmas</translation>
    </message>
    <message>
        <source>Fight fire with fire! Ending is near</source>
        <translation>¡Combate el fuego con fuego! El fin está cerca</translation>
    </message>
    <message>
        <source>Enable team weapons</source>
        <translation>Armas de equipo</translation>
    </message>
    <message>
        <source>If false, you can&apos;t use your favorite Skunk</source>
        <translation>Si está desactivado, no podrás usar tu querido Skunk</translation>
    </message>
    <message>
        <source>Automatic replays</source>
        <translation>Repeticiones aut.</translation>
    </message>
    <message>
        <source>Hey mom look at me, I&apos;m on the video!</source>
        <translation>¡Mira, mamá, salgo en el vídeo!</translation>
    </message>
    <message>
        <source>Show Sudden Death timer</source>
        <translation>Reloj de muerte súbita</translation>
    </message>
    <message>
        <source>This makes you know how long is your life</source>
        <translation>Para que sepas cuánto te queda de vida</translation>
    </message>
    <message>
        <source>Damage * 2</source>
        <translation>Daño * 2</translation>
    </message>
    <message>
        <source>If enabled, every team will get double damage perk at first turn</source>
        <translation>Si está activado, cada equipo recibe la ventaja de daño doble en su primer turno</translation>
    </message>
    <message>
        <source>Worms are fixed</source>
        <translation>Gusanos fijos</translation>
    </message>
    <message>
        <source>No freedom to go home</source>
        <translation>Sin libertad para volver a casa</translation>
    </message>
    <message>
        <source>Donor cards</source>
        <translation>Donantes</translation>
    </message>
    <message>
        <source>Teams will drop their weapons on defeat</source>
        <translation>Los equipos derrotados dejan sus armas</translation>
    </message>
    <message>
        <source>Fake mines</source>
        <translation>Mina falsa</translation>
    </message>
    <message>
        <source>When you think that you&apos;re dead, you may just hear psss</source>
        <translation>Cuando te creas muerto, puede que solo oigas un psss</translation>
    </message>
    <message>
        <source>Grenade powerup</source>
        <translation>Mejorar Grenade</translation>
    </message>
    <message>
        <source>Serious damage</source>
        <translation>Daño del bueno</translation>
    </message>
    <message>
        <source>Shotgun powerup</source>
        <translation>Mejorar Shotgun</translation>
    </message>
    <message>
        <source>Nice shoot, sir</source>
        <translation>Buen disparo, caballero</translation>
    </message>
    <message>
        <source>Cluster powerup</source>
        <translation>Mejorar Cluster</translation>
    </message>
    <message>
        <source>War is War</source>
        <translation>La guerra es la guerra</translation>
    </message>
    <message>
        <source>Longbow powerup</source>
        <translation>Mejorar Longbow</translation>
    </message>
    <message>
        <source>Robin Who likes this</source>
        <translation>A Robin Who le gusta esto</translation>
    </message>
    <message>
        <source>God mode</source>
        <translation>Modo dios</translation>
    </message>
    <message>
        <source>Worms are Godlike</source>
        <translation>Gusanos divinos</translation>
    </message>
    <message>
        <source>Indestructible terrain</source>
        <translation>Terreno irrompible</translation>
    </message>
    <message>
        <source>Terrain is Godlike</source>
        <translation>Terreno divino</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Sangre</translation>
    </message>
    <message>
        <source>Worms and blood. Sic.</source>
        <translation>Gusanos y sangre. Sic.</translation>
    </message>
    <message>
        <source>Supersheep = Aquasheep</source>
        <translation>Supersheep = Aquasheep</translation>
    </message>
    <message>
        <source>Now you can&apos;t drown your Supershit</source>
        <translation>Ahora tu Supershit ya no se ahoga</translation>
    </message>
    <message>
        <source>Sheep in every box</source>
        <translation>Oveja en cada caja</translation>
    </message>
    <message>
        <source>Boring</source>
        <translation>Aburrido</translation>
    </message>
    <message>
        <source>Manual worms placement</source>
        <translation>Colocación manual</translation>
    </message>
    <message>
        <source>Manual is NOT random</source>
        <translation>Manual NO es aleatorio</translation>
    </message>
    <message>
        <source>Amount. 0...9, 10 - infinite</source>
        <translation>Cantidad. 0...9, 10 - infinita</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>Cantidad de %1</translation>
    </message>
    <message>
        <source>Edit all amount</source>
        <translation>Cantidad de todas las armas</translation>
    </message>
    <message>
        <source>Power. 0...4</source>
        <translation>Potencia. 0...4</translation>
    </message>
    <message>
        <source>%1 power</source>
        <translation>Potencia de %1</translation>
    </message>
    <message>
        <source>Edit all power</source>
        <translation>Potencia de todas las armas</translation>
    </message>
    <message>
        <source>Delay. 0...9</source>
        <translation>Retardo. 0...9</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <translation>Retardo de %1</translation>
    </message>
    <message>
        <source>Edit all delay</source>
        <translation>Retardo de todas las armas</translation>
    </message>
    <message>
        <source>Box chance. 0...5</source>
        <translation>Prob. en cajas. 0...5</translation>
    </message>
    <message>
        <source>%1 box chance</source>
        <translation>Prob. en cajas de %1</translation>
    </message>
    <message>
        <source>Edit all box chance</source>
        <translation>Prob. en cajas de todas las armas</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Launch game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>&gt;&gt; Drag &amp;&amp; Drop scheme here &lt;&lt;</source>
        <translation>&gt;&gt; Arrastra &amp;&amp; suelta aquí &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to open schemes folder</source>
        <translation>Clic para abrir la carpeta de esquemas</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Roll it [hotkey: R]</source>
        <translation>¡Tira los dados! [tecla: R]</translation>
    </message>
    <message>
        <source>Randomize &amp;&amp; Save</source>
        <translation>Generar &amp;&amp; guardar</translation>
    </message>
    <message>
        <source>+1 scheme</source>
        <translation>+1 esquema</translation>
    </message>
    <message>
        <source>Walk For Weapons: infinite weapon amount, no weapon delay, crate chances 0 except health, min round time = 21m</source>
        <translation>Walk For Weapons (ir a por las armas): cantidad de armas infinita, sin retardo de armas, probabilidad de cajas 0 salvo botiquines, tiempo de ronda mínimo = 21 min</translation>
    </message>
    <message>
        <source>Default: randomized balanced scheme by Orvenna :3</source>
        <translation>Default (por defecto): esquema aleatorio equilibrado de Orvenna :3</translation>
    </message>
    <message>
        <source>Overkill: some values may be set higher than usually game allows</source>
        <translation>Overkill (exceso): algunos valores pueden superar lo que el juego suele permitir</translation>
    </message>
    <message>
        <source>No Weapons: only crates, crate chances are 100% for wep 50% util, no health box, min round time = 21m</source>
        <translation>No Weapons (sin armas): solo cajas, probabilidad de cajas 100% armas y 50% utilidades, sin botiquines, tiempo de ronda mínimo = 21 min</translation>
    </message>
    <message>
        <source>Random options</source>
        <translation>Modo aleatorio</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>New schemes will be GENERATED AND SAVED while enabled</source>
        <translation>Mientras esté activado, se GENERARÁN Y GUARDARÁN esquemas nuevos</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Fix scheme</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>This will reset overpowered values to normal</source>
        <translation>Devuelve a lo normal los valores desmesurados</translation>
    </message>
    <message>
        <source>Reset all to 0</source>
        <translation>Todo a 0</translation>
    </message>
    <message>
        <source>Set up your weapons</source>
        <translation>Configura tus armas</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Copy scheme</source>
        <translation>Copiar esquema</translation>
    </message>
    <message>
        <source>Paste scheme</source>
        <translation>Pegar esquema</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Open scheme</source>
        <translation>Abrir esquema</translation>
    </message>
    <message>
        <source>Scheme files (*.wsc)</source>
        <translation>Archivos de esquema (*.wsc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
</TS>
