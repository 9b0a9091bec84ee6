<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandStrip</name>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
</context>
<context>
    <name>MainOptionsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Landmines</source>
        <translation>Miny</translation>
    </message>
    <message>
        <source>Barels</source>
        <translation>Beczki</translation>
    </message>
    <message>
        <source>Landmines and barels</source>
        <translation>Miny i beczki</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Opcje gry</translation>
    </message>
    <message>
        <source>Landscape objects</source>
        <translation>Obiekty na mapie</translation>
    </message>
    <message>
        <source>Use LMB, RMB and SHIFT combinations</source>
        <translation>Klikaj LPM i PPM, także z wciśniętym SHIFT</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zarvel is running already, but it did not answer:</source>
        <translation>Zarvel już działa, ale nie odpowiada:</translation>
    </message>
    <message>
        <source>was not opened. Drop it on the running window.</source>
        <translation>nie został otwarty. Upuść go na działające okno.</translation>
    </message>
    <message>
        <source>Warning: schemes folder not found. You will be unable to save any scheme.</source>
        <translation>Uwaga: nie znaleziono folderu schematów. Nie będzie można zapisać żadnego schematu.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory and try again</source>
        <translation>- umieść zarvel.exe w folderze W:A i spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Weapons</source>
        <translation>Broń</translation>
    </message>
    <message>
        <source>Edit all</source>
        <translation>Ustaw dla wszystkich</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Cannot deal with this one:</source>
        <translation>Nie da się obsłużyć tego pliku:</translation>
    </message>
    <message>
        <source>Cannot deal with these:</source>
        <translation>Nie da się obsłużyć tych plików:</translation>
    </message>
    <message>
        <source> - not a scheme file</source>
        <translation> - to nie jest plik schematu</translation>
    </message>
    <message>
        <source> - file size missmatch [&lt;&gt; 297/221 bytes]</source>
        <translation> - nieprawidłowy rozmiar pliku [&lt;&gt; 297/221 bajtów]</translation>
    </message>
    <message>
        <source> - corrupted file header</source>
        <translation> - uszkodzony nagłówek pliku</translation>
    </message>
    <message>
        <source>This editor works OK with a 3.6.31.0 WA version and higher</source>
        <translation>Ten edytor działa poprawnie z WA w wersji 3.6.31.0 i nowszych</translation>
    </message>
    <message>
        <source>Cannot paste this as a scheme:</source>
        <translation>Nie można wkleić tego jako schematu:</translation>
    </message>
    <message>
        <source>A scheme pastes as its code (Copy scheme), as the JSON of zarvel-cli show --json, or as a scheme file copied in a file manager.</source>
        <translation>Schemat można wkleić jako jego kod (Kopiuj schemat), jako JSON z zarvel-cli show --json albo jako plik schematu skopiowany w menedżerze plików.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n plik</numerusform>
            <numerusform>i jeszcze %n pliki</numerusform>
            <numerusform>i jeszcze %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Tekst jest pusty.</translation>
    </message>
    <message>
        <source>It is neither a scheme code (&quot;WSC1-...&quot;) nor the JSON of show --json.</source>
        <translation>To ani kod schematu („WSC1-...”), ani JSON z show --json.</translation>
    </message>
    <message>
        <source>It is not a scheme code: those start with &quot;WSC1-&quot;.</source>
        <translation>To nie jest kod schematu: te zaczynają się od „WSC1-”.</translation>
    </message>
    <message>
        <source>It is a scheme code of version %1, which this Zarvel does not read (made by a newer one?).</source>
        <translation>To kod schematu w wersji %1, której ten Zarvel nie odczytuje (utworzony przez nowszy?).</translation>
    </message>
    <message>
        <source>The scheme code holds %1, which no code has (its character %2).</source>
        <translation>Kod schematu zawiera %1, którego nie ma żaden kod (jego znak nr %2).</translation>
    </message>
    <message>
        <source>The scheme code is cut short: %1 of %2 characters.</source>
        <translation>Kod schematu jest ucięty: %1 z %2 znaków.</translation>
    </message>
    <message>
        <source>The scheme code is too long: %1 characters where a code has %2 (two codes run together?).</source>
        <translation>Kod schematu jest za długi: %1 znaków, a kod ma ich %2 (dwa kody sklejone razem?).</translation>
    </message>
    <message>
        <source>The scheme code does not check out: a character in it is mistyped.</source>
        <translation>Kod schematu się nie zgadza: jeden znak jest błędnie wpisany.</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Generated: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Unknown error at automatic scheme generation. Stopping.</source>
        <translation>Nieznany błąd podczas automatycznego generowania schematów. Zatrzymuję.</translation>
    </message>
    <message numerus="yes">
        <source>%n error/s fixed</source>
        <translation>
            <numerusform>Naprawiono %n błąd</numerusform>
            <numerusform>Naprawiono %n błędy</numerusform>
            <numerusform>Naprawiono %n błędów</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1</source>
        <translation>Nie można uruchomić %1</translation>
    </message>
    <message>
        <source>Cannot open the scheme folder</source>
        <translation>Nie można otworzyć folderu schematów</translation>
    </message>
    <message>
        <source>#About</source>
        <translation>#O programie</translation>
    </message>
    <message>
        <source>#Author:</source>
        <translation>#Autor:</translation>
    </message>
    <message>
        <source>The Zarvel developers</source>
        <translation>Twórcy programu Zarvel</translation>
    </message>
    <message>
        <source>#My nicks on Wormnet:</source>
        <translation>#Moje nicki na Wormnet:</translation>
    </message>
    <message>
        <source>#My web-site:</source>
        <translation>#Moja strona WWW:</translation>
    </message>
    <message>
        <source>WOW. THAT&apos;S AMAZING!!!</source>
        <translation>ŁAŁ. TO NIESAMOWITE!!!</translation>
    </message>
    <message>
        <source>Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!</source>
        <translation>Dziś jest ten dzień, %1, w którym zaszło ULTRAUNIKALNE zdarzenie: RND() = RND()!!!</translation>
    </message>
    <message>
        <source>The VERY lucky number is %1. Remember it, do a screenshoot and send it to author of that program!</source>
        <translation>BARDZO szczęśliwa liczba to %1. Zapamiętaj ją, zrób zrzut ekranu i wyślij go autorowi tego programu!</translation>
    </message>
    <message>
        <source>Can&apos;t save: path not found.</source>
        <translation>Nie można zapisać: nie znaleziono ścieżki.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory</source>
        <translation>- umieść zarvel.exe w folderze W:A</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>File already exists:  %1</source>
        <translation>Plik już istnieje:  %1</translation>
    </message>
    <message>
        <source> - Overwrite?</source>
        <translation> - Nadpisać?</translation>
    </message>
    <message>
        <source>Enter name (w/o extension):<byte value="xd"/>
</source>
        <translation>Podaj nazwę (bez rozszerzenia):<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Common settings</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Skrzynki</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Kody</translation>
    </message>
    <message>
        <source>Landscape objects (click label to change)</source>
        <translation>Obiekty na mapie (kliknij, by zmienić)</translation>
    </message>
    <message>
        <source>Time options</source>
        <translation>Opcje czasu</translation>
    </message>
    <message>
        <source>HP amount:</source>
        <translation>Ilość HP:</translation>
    </message>
    <message>
        <source>0...255</source>
        <translation>0...255</translation>
    </message>
    <message>
        <source>Turn switch time:</source>
        <translation>Zmiana tury:</translation>
    </message>
    <message>
        <source>0...15 sec</source>
        <translation>0...15 s</translation>
    </message>
    <message>
        <source>Fallback time:</source>
        <translation>Odwrót:</translation>
    </message>
    <message>
        <source>0...10 sec</source>
        <translation>0...10 s</translation>
    </message>
    <message>
        <source>Rope fallback time:</source>
        <translation>Odwrót z liny:</translation>
    </message>
    <message>
        <source>Turn order:</source>
        <translation>Kolejność:</translation>
    </message>
    <message>
        <source>0 - default, 1 - manual, 2 - random worm takes turn</source>
        <translation>0 - domyślna, 1 - ręczna, 2 - ruch wykonuje losowy robal</translation>
    </message>
    <message>
        <source>Sudden Death type:</source>
        <translation>Nagła śmierć:</translation>
    </message>
    <message>
        <source>0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up</source>
        <translation>0 - koniec rundy, 1 - wybuch nuklearny, 2 - zostaje 1 HP, 3 - podnoszenie wody</translation>
    </message>
    <message>
        <source>Water up speed:</source>
        <translation>Szybkość wody:</translation>
    </message>
    <message>
        <source>0...3</source>
        <translation>0...3</translation>
    </message>
    <message>
        <source>Weapon chance:</source>
        <translation>Broń %:</translation>
    </message>
    <message>
        <source>0...100, step 10</source>
        <translation>0...100, co 10</translation>
    </message>
    <message>
        <source>Utility chance:</source>
        <translation>Narzędzia %:</translation>
    </message>
    <message>
        <source>Health chance:</source>
        <translation>Apteczki %:</translation>
    </message>
    <message>
        <source>Landmine timer:</source>
        <translation>Zapalnik min:</translation>
    </message>
    <message>
        <source>0...3 sec, 4 - random</source>
        <translation>0...3 s, 4 - losowo</translation>
    </message>
    <message>
        <source>Worms health:</source>
        <translation>Energia robali:</translation>
    </message>
    <message>
        <source>1...255</source>
        <translation>1...255</translation>
    </message>
    <message>
        <source>Turn time:</source>
        <translation>Czas tury:</translation>
    </message>
    <message>
        <source>0...127 sec, 255 - infinite</source>
        <translation>0...127 s, 255 - bez limitu</translation>
    </message>
    <message>
        <source>Round time:</source>
        <translation>Czas rundy:</translation>
    </message>
    <message>
        <source>0...120 min</source>
        <translation>0...120 min</translation>
    </message>
    <message>
        <source>Rounds to victory:</source>
        <translation>Do zwycięstwa:</translation>
    </message>
    <message>
        <source>1...9, 0 - disabled</source>
        <translation>1...9, 0 - wyłączone</translation>
    </message>
    <message>
        <source>Ammo strategy:</source>
        <translation>Amunicja:</translation>
    </message>
    <message>
        <source>0 - new ammo, 1 - new &amp; keep previous, 2 - no new ammo</source>
        <translation>0 - nowa amunicja, 1 - nowa i zachowana poprzednia, 2 - bez nowej amunicji</translation>
    </message>
    <message>
        <source>Fall damage:</source>
        <translation>Obr. upadku:</translation>
    </message>
    <message>
        <source>0...1</source>
        <translation>0...1</translation>
    </message>
    <message>
        <source>Enable superweapons</source>
        <translation>Włącz superbronie</translation>
    </message>
    <message>
        <source>Fight fire with fire! Ending is near</source>
        <translation>Ogień zwalczaj ogniem! Koniec jest bliski</translation>
    </message>
    <message>
        <source>Enable team weapons</source>
        <translation>Broń drużynowa</translation>
    </message>
    <message>
        <source>If false, you can&apos;t use your favorite Skunk</source>
        <translation>Gdy wyłączone, nie użyjesz swojej ulubionej broni Skunk</translation>
    </message>
    <message>
        <source>Automatic replays</source>
        <translation>Zapis powtórek</translation>
    </message>
    <message>
        <source>Hey mom look at me, I&apos;m on the video!</source>
        <translation>Mamo, patrz, jestem na filmie!</translation>
    </message>
    <message>
        <source>Show Sudden Death timer</source>
        <translation>Licznik nagłej śmierci</translation>
    </message>
    <message>
        <source>This makes you know how long is your life</source>
        <translation>Dzięki temu wiesz, ile jeszcze pożyjesz</translation>
    </message>
    <message>
        <source>Damage * 2</source>
        <translation>Obrażenia * 2</translation>
    </message>
    <message>
        <source>If enabled, every team will get double damage perk at first turn</source>
        <translation>Gdy włączone, każda drużyna dostaje w pierwszej turze podwójne obrażenia</translation>
    </message>
    <message>
        <source>Worms are fixed</source>
        <translation>Robale stoją</translation>
    </message>
    <message>
        <source>No freedom to go home</source>
        <translation>Żadnej swobody, do domu nie wrócisz</translation>
    </message>
    <message>
        <source>Donor cards</source>
        <translation>Karty dawcy</translation>
    </message>
    <message>
        <source>Teams will drop their weapons on defeat</source>
        <translation>Pokonane drużyny zostawiają swoją broń</translation>
    </message>
    <message>
        <source>Fake mines</source>
        <translation>Niewypały</translation>
    </message>
    <message>
        <source>When you think that you&apos;re dead, you may just hear psss</source>
        <translation>Kiedy myślisz, że już po tobie, możesz usłyszeć tylko psss</translation>
    </message>
    <message>
        <source>Grenade powerup</source>
        <translation>Lepszy Grenade</translation>
    </message>
    <message>
        <source>Serious damage</source>
        <translation>Poważne obrażenia</translation>
    </message>
    <message>
        <source>Shotgun powerup</source>
        <translation>Lepszy Shotgun</translation>
    </message>
    <message>
        <source>Nice shoot, sir</source>
        <translation>Ładny strzał, proszę pana</translation>
    </message>
    <message>
        <source>Cluster powerup</source>
        <translation>Lepszy Cluster</translation>
    </message>
    <message>
        <source>War is War</source>
        <translation>Wojna to wojna</translation>
    </message>
    <message>
        <source>Longbow powerup</source>
        <translation>Lepszy Longbow</translation>
    </message>
    <message>
        <source>Robin Who likes this</source>
        <translation>Robin Chód to lubi</translation>
    </message>
    <message>
        <source>God mode</source>
        <translation>Tryb boga</translation>
    </message>
    <message>
        <source>Worms are Godlike</source>
        <translation>Robale jak bogowie</translation>
    </message>
    <message>
        <source>Indestructible terrain</source>
        <translation>Niezniszczalny teren</translation>
    </message>
    <message>
        <source>Terrain is Godlike</source>
        <translation>Teren też jest boski</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Krew</translation>
    </message>
    <message>
        <source>Worms and blood. Sic.</source>
        <translation>Robale i krew. Sic.</translation>
    </message>
    <message>
        <source>Supersheep = Aquasheep</source>
        <translation>Supersheep = Aquasheep</translation>
    </message>
    <message>
        <source>Now you can&apos;t drown your Supershit</source>
        <translation>Teraz już nie utopisz swojego Supergówna</translation>
    </message>
    <message>
        <source>Sheep in every box</source>
        <translation>Owca w skrzynce</translation>
    </message>
    <message>
        <source>Boring</source>
        <translation>Nuda</translation>
    </message>
    <message>
        <source>Manual worms placement</source>
        <translation>Ręczne ustawianie robali</translation>
    </message>
    <message>
        <source>Manual is NOT random</source>
        <translation>Ręcznie to NIE losowo</translation>
    </message>
    <message>
        <source>Amount. 0...9, 10 - infinite</source>
        <translation>Ilość. 0...9, 10 - bez limitu</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>%1, ilość</translation>
    </message>
    <message>
        <source>Edit all amount</source>
        <translation>Ilość wszystkich broni</translation>
    </message>
    <message>
        <source>Power. 0...4</source>
        <translation>Siła. 0...4</translation>
    </message>
    <message>
        <source>%1 power</source>
        <translation>%1, siła</translation>
    </message>
    <message>
        <source>Edit all power</source>
        <translation>Siła wszystkich broni</translation>
    </message>
    <message>
        <source>Delay. 0...9</source>
        <translation>Opóźnienie. 0...9</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <translation>%1, opóźnienie</translation>
    </message>
    <message>
        <source>Edit all delay</source>
        <translation>Opóźnienie wszystkich broni</translation>
    </message>
    <message>
        <source>Box chance. 0...5</source>
        <translation>Szansa w skrzynce. 0...5</translation>
    </message>
    <message>
        <source>%1 box chance</source>
        <translation>%1, szansa w skrzynce</translation>
    </message>
    <message>
        <source>Edit all box chance</source>
        <translation>Szansa w skrzynce wszystkich broni</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Opcje gry</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Broń</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Launch game</source>
        <translation>Uruchom grę</translation>
    </message>
    <message>
        <source>&gt;&gt; Drag &amp;&amp; Drop scheme here &lt;&lt;</source>
        <translation>&gt;&gt; Przeciągnij &amp;&amp; upuść tutaj &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to open schemes folder</source>
        <translation>Kliknij, aby otworzyć folder schematów</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Losuj</translation>
    </message>
    <message>
        <source>Roll it [hotkey: R]</source>
        <translation>Wylosuj [klawisz: R]</translation>
    </message>
    <message>
        <source>Randomize &amp;&amp; Save</source>
        <translation>Losuj &amp;&amp; zapisz</translation>
    </message>
    <message>
        <source>+1 scheme</source>
        <translation>+1 schemat</translation>
    </message>
    <message>
        <source>Walk For Weapons: infinite weapon amount, no weapon delay, crate chances 0 except health, min round time = 21m</source>
        <translation>Walk For Weapons: nieskończona ilość broni, bez opóźnień broni, szansa skrzynek 0 poza apteczkami, min. czas rundy = 21 min</translation>
    </message>
    <message>
        <source>Default: randomized balanced scheme by Orvenna :3</source>
        <translation>Default: losowy, zbalansowany schemat autorstwa Orvenna :3</translation>
    </message>
    <message>
        <source>Overkill: some values may be set higher than usually game allows</source>
        <translation>Overkill: niektóre wartości mogą być wyższe, niż zwykle pozwala gra</translation>
    </message>
    <message>
        <source>No Weapons: only crates, crate chances are 100% for wep 50% util, no health box, min round time = 21m</source>
        <translation>No Weapons: tylko skrzynki, szansa 100% na broń i 50% na narzędzia, bez apteczek, min. czas rundy = 21 min</translation>
    </message>
    <message>
        <source>Random options</source>
        <translation>Tryby losowania</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>New schemes will be GENERATED AND SAVED while enabled</source>
        <translation>Gdy włączone, nowe schematy są GENEROWANE I ZAPISYWANE</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Fix scheme</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>This will reset overpowered values to normal</source>
        <translation>Przywraca zbyt mocne wartości do normalnych</translation>
    </message>
    <message>
        <source>Reset all to 0</source>
        <translation>Zeruj broń</translation>
    </message>
    <message>
        <source>Set up your weapons</source>
        <translation>Ustaw swoją broń</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Copy scheme</source>
        <translation>Kopiuj schemat</translation>
    </message>
    <message>
        <source>Paste scheme</source>
        <translation>Wklej schemat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Open scheme</source>
        <translation>Otwórz schemat</translation>
    </message>
    <message>
        <source>Scheme files (*.wsc)</source>
        <translation>Pliki schematów (*.wsc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
</TS>
