<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandStrip</name>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>MainOptionsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Landmines</source>
        <translation>Мины</translation>
    </message>
    <message>
        <source>Barels</source>
        <translation>Бочки</translation>
    </message>
    <message>
        <source>Landmines and barels</source>
        <translation>Мины и бочки</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Landscape objects</source>
        <translation>Объекты на карте</translation>
    </message>
    <message>
        <source>Use LMB, RMB and SHIFT combinations</source>
        <translation>Используйте ЛКМ, ПКМ и сочетания с SHIFT</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Zarvel is running already, but it did not answer:</source>
        <translation>Zarvel уже запущен, но не отвечает:</translation>
    </message>
    <message>
        <source>was not opened. Drop it on the running window.</source>
        <translation>не открыт. Перетащите его в уже запущенное окно.</translation>
    </message>
    <message>
        <source>Warning: schemes folder not found. You will be unable to save any scheme.</source>
        <translation>Внимание: папка схем не найдена. Сохранять схемы будет невозможно.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory and try again</source>
        <translation>- поместите zarvel.exe в папку W:A и попробуйте снова</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Edit all</source>
        <translation>Изменить все</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>Cannot deal with this one:</source>
        <translation>Не удаётся обработать этот файл:</translation>
    </message>
    <message>
        <source>Cannot deal with these:</source>
        <translation>Не удаётся обработать эти файлы:</translation>
    </message>
    <message>
        <source> - not a scheme file</source>
        <translation> - это не файл схемы</translation>
    </message>
    <message>
        <source> - file size missmatch [&lt;&gt; 297/221 bytes]</source>
        <translation> - неверный размер файла [&lt;&gt; 297/221 байт]</translation>
    </message>
    <message>
        <source> - corrupted file header</source>
        <translation> - повреждён заголовок файла</translation>
    </message>
    <message>
        <source>This editor works OK with a 3.6.31.0 WA version and higher</source>
        <translation>Редактор корректно работает с WA версии 3.6.31.0 и выше</translation>
    </message>
    <message>
        <source>Cannot paste this as a scheme:</source>
        <translation>Не удаётся вставить это как схему:</translation>
    </message>
    <message>
        <source>A scheme pastes as its code (Copy scheme), as the JSON of zarvel-cli show --json, or as a scheme file copied in a file manager.</source>
        <translation>Схему можно вставить как её код («Копировать схему»), как JSON из zarvel-cli show --json или как файл схемы, скопированный в файловом менеджере.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n файл</numerusform>
            <numerusform>и ещё %n файла</numerusform>
            <numerusform>и ещё %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty.</source>
        <translation>Текст пуст.</translation>
    </message>
    <message>
        <source>It is neither a scheme code (&quot;WSC1-...&quot;) nor the JSON of show --json.</source>
        <translation>Это не код схемы («WSC1-...») и не JSON из show --json.</translation>
    </message>
    <message>
        <source>It is not a scheme code: those start with &quot;WSC1-&quot;.</source>
        <translation>Это не код схемы: коды схем начинаются с «WSC1-».</translation>
    </message>
    <message>
        <source>It is a scheme code of version %1, which this Zarvel does not read (made by a newer one?).</source>
        <translation>Это код схемы версии %1, которую этот Zarvel не читает (создан более новым?).</translation>
    </message>
    <message>
        <source>The scheme code holds %1, which no code has (its character %2).</source>
        <translation>Код схемы содержит %1, чего не бывает ни в одном коде (его символ № %2).</translation>
    </message>
    <message>
        <source>The scheme code is cut short: %1 of %2 characters.</source>
        <translation>Код схемы обрезан: %1 из %2 символов.</translation>
    </message>
    <message>
        <source>The scheme code is too long: %1 characters where a code has %2 (two codes run together?).</source>
        <translation>Код схемы слишком длинный: %1 символов, а в коде их %2 (два кода слиплись?).</translation>
    </message>
    <message>
        <source>The scheme code does not check out: a character in it is mistyped.</source>
        <translation>Код схемы не сходится: в нём опечатка.</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Generated: %1</source>
        <translation>Создано: %1</translation>
    </message>
    <message>
        <source>Unknown error at automatic scheme generation. Stopping.</source>
        <translation>Неизвестная ошибка при автоматическом создании схем. Остановка.</translation>
    </message>
    <message numerus="yes">
        <source>%n error/s fixed</source>
        <translation>
            <numerusform>Исправлена %n ошибка</numerusform>
            <numerusform>Исправлено %n ошибки</numerusform>
            <numerusform>Исправлено %n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1</source>
        <translation>Не удаётся запустить %1</translation>
    </message>
    <message>
        <source>Cannot open the scheme folder</source>
        <translation>Не удаётся открыть папку схем</translation>
    </message>
    <message>
        <source>#About</source>
        <translation>#Об авторе</translation>
    </message>
    <message>
        <source>#Author:</source>
        <translation>#Автор:</translation>
    </message>
    <message>
        <source>The Zarvel developers</source>
        <translation>Разработчики Zarvel</translation>
    </message>
    <message>
        <source>#My nicks on Wormnet:</source>
        <translation>#Мои ники в Wormnet:</translation>
    </message>
    <message>
        <source>#My web-site:</source>
        <translation>#Мой сайт:</translation>
    </message>
    <message>
        <source>WOW. THAT&apos;S AMAZING!!!</source>
        <translation>ОГО. ЭТО ПОТРЯСАЮЩЕ!!!</translation>
    </message>
    <message>
        <source>Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!</source>
        <translation>Сегодня, %1, настал тот самый день, когда случилось УЛЬТРАУНИКАЛЬНОЕ событие: RND() = RND()!!!</translation>
    </message>
    <message>
        <source>The VERY lucky number is %1. Remember it, do a screenshoot and send it to author of that program!</source>
        <translation>ОЧЕНЬ счастливое число — %1. Запомните его, сделайте скриншот и отправьте автору этой программы!</translation>
    </message>
    <message>
        <source>Can&apos;t save: path not found.</source>
        <translation>Не удаётся сохранить: путь не найден.</translation>
    </message>
    <message>
        <source>- place zarvel.exe into W:A directory</source>
        <translation>- поместите zarvel.exe в папку W:A</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>File already exists:  %1</source>
        <translation>Файл уже существует:  %1</translation>
    </message>
    <message>
        <source> - Overwrite?</source>
        <translation> - Перезаписать?</translation>
    </message>
    <message>
        <source>Enter name (w/o extension):<byte value="xd"/>
</source>
        <translation>Введите имя (без расширения):<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>Common settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Crates</source>
        <translation>Ящики</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Читы</translation>
    </message>
    <message>
        <source>Landscape objects (click label to change)</source>
        <translation>Объекты на карте (щёлкните надпись)</translation>
    </message>
    <message>
        <source>Time options</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>HP amount:</source>
        <translation>HP аптечки:</translation>
    </message>
    <message>
        <source>0...255</source>
        <translation>0...255</translation>
    </message>
    <message>
        <source>Turn switch time:</source>
        <translation>Смена хода:</translation>
    </message>
    <message>
        <source>0...15 sec</source>
        <translation>0...15 сек</translation>
    </message>
    <message>
        <source>Fallback time:</source>
        <translation>Время отхода:</translation>
    </message>
    <message>
        <source>0...10 sec</source>
        <translation>0...10 сек</translation>
    </message>
    <message>
        <source>Rope fallback time:</source>
        <translation>Отход с верёвки:</translation>
    </message>
    <message>
        <source>Turn order:</source>
        <translation>Порядок ходов:</translation>
    </message>
    <message>
        <source>0 - default, 1 - manual, 2 - random worm takes turn</source>
        <translation>0 - по умолчанию, 1 - вручную, 2 - ходит случайный червь</translation>
    </message>
    <message>
        <source>Sudden Death type:</source>
        <translation>Внезапная смерть:</translation>
    </message>
    <message>
        <source>0 - end round, 1 - nuclear explode, 2 - 1 HP left, 3 - water up</source>
        <translation>0 - конец раунда, 1 - ядерный взрыв, 2 - у всех по 1 HP, 3 - подъём воды</translation>
    </message>
    <message>
        <source>Water up speed:</source>
        <translation>Подъём воды:</translation>
    </message>
    <message>
        <source>0...3</source>
        <translation>0...3</translation>
    </message>
    <message>
        <source>Weapon chance:</source>
        <translation>Шанс оружия:</translation>
    </message>
    <message>
        <source>0...100, step 10</source>
        <translation>0...100, шаг 10</translation>
    </message>
    <message>
        <source>Utility chance:</source>
        <translation>Шанс утилит:</translation>
    </message>
    <message>
        <source>Health chance:</source>
        <translation>Шанс аптечек:</translation>
    </message>
    <message>
        <source>Landmine timer:</source>
        <translation>Таймер мин:</translation>
    </message>
    <message>
        <source>0...3 sec, 4 - random</source>
        <translation>0...3 сек, 4 - случайно</translation>
    </message>
    <message>
        <source>Worms health:</source>
        <translation>Здоровье:</translation>
    </message>
    <message>
        <source>1...255</source>
        <translation>1...255</translation>
    </message>
    <message>
        <source>Turn time:</source>
        <translation>Время хода:</translation>
    </message>
    <message>
        <source>0...127 sec, 255 - infinite</source>
        <translation>0...127 сек, 255 - бесконечно</translation>
    </message>
    <message>
        <source>Round time:</source>
        <translation>Время раунда:</translation>
    </message>
    <message>
        <source>0...120 min</source>
        <translation>0...120 мин</translation>
    </message>
    <message>
        <source>Rounds to victory:</source>
        <translation>Раундов до победы:</translation>
    </message>
    <message>
        <source>1...9, 0 - disabled</source>
        <translation>1...9, 0 - отключено</translation>
    </message>
    <message>
        <source>Ammo strategy:</source>
        <translation>Запас оружия:</translation>
    </message>
    <message>
        <source>0 - new ammo, 1 - new &amp; keep previous, 2 - no new ammo</source>
        <translation>0 - новый боезапас, 1 - новый и прежний, 2 - без нового боезапаса</translation>
    </message>
    <message>
        <source>Fall damage:</source>
        <translation>Урон от падения:</translation>
    </message>
    <message>
        <source>0...1</source>
        <translation>0...1</translation>
    </message>
    <message>
        <source>Enable superweapons</source>
        <translation>Супероружие</translation>
    </message>
    <message>
        <source>Fight fire with fire! Ending is near</source>
        <translation>Клин клином вышибают! Конец близок</translation>
    </message>
    <message>
        <source>Enable team weapons</source>
        <translation>Командное оружие</translation>
    </message>
    <message>
        <source>If false, you can&apos;t use your favorite Skunk</source>
        <translation>Если выключено, любимый Skunk тебе не достанется</translation>
    </message>
    <message>
        <source>Automatic replays</source>
        <translation>Запись повторов</translation>
    </message>
    <message>
        <source>Hey mom look at me, I&apos;m on the video!</source>
        <translation>Мама, смотри, я на видео!</translation>
    </message>
    <message>
        <source>Show Sudden Death timer</source>
        <translation>Таймер внезапной смерти</translation>
    </message>
    <message>
        <source>This makes you know how long is your life</source>
        <translation>Чтобы знать, сколько тебе осталось жить</translation>
    </message>
    <message>
        <source>Damage * 2</source>
        <translation>Урон * 2</translation>
    </message>
    <message>
        <source>If enabled, every team will get double damage perk at first turn</source>
        <translation>Если включено, каждая команда на первом ходу получит бонус двойного урона</translation>
    </message>
    <message>
        <source>Worms are fixed</source>
        <translation>Черви на месте</translation>
    </message>
    <message>
        <source>No freedom to go home</source>
        <translation>Никакой свободы, домой не уйти</translation>
    </message>
    <message>
        <source>Donor cards</source>
        <translation>Карты донора</translation>
    </message>
    <message>
        <source>Teams will drop their weapons on defeat</source>
        <translation>Проигравшая команда оставит своё оружие</translation>
    </message>
    <message>
        <source>Fake mines</source>
        <translation>Муляжи мин</translation>
    </message>
    <message>
        <source>When you think that you&apos;re dead, you may just hear psss</source>
        <translation>Думаешь, что тебе конец, а слышишь только «пшшш»</translation>
    </message>
    <message>
        <source>Grenade powerup</source>
        <translation>Усиление Grenade</translation>
    </message>
    <message>
        <source>Serious damage</source>
        <translation>Серьёзный урон</translation>
    </message>
    <message>
        <source>Shotgun powerup</source>
        <translation>Усиление Shotgun</translation>
    </message>
    <message>
        <source>Nice shoot, sir</source>
        <translation>Отличный выстрел, сэр</translation>
    </message>
    <message>
        <source>Cluster powerup</source>
        <translation>Усиление Cluster</translation>
    </message>
    <message>
        <source>War is War</source>
        <translation>Война есть война</translation>
    </message>
    <message>
        <source>Longbow powerup</source>
        <translation>Усиление Longbow</translation>
    </message>
    <message>
        <source>Robin Who likes this</source>
        <translation>Робину Как-его-там это нравится</translation>
    </message>
    <message>
        <source>God mode</source>
        <translation>Режим бога</translation>
    </message>
    <message>
        <source>Worms are Godlike</source>
        <translation>Черви подобны богам</translation>
    </message>
    <message>
        <source>Indestructible terrain</source>
        <translation>Неразрушимая земля</translation>
    </message>
    <message>
        <source>Terrain is Godlike</source>
        <translation>Земля подобна богам</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Кровь</translation>
    </message>
    <message>
        <source>Worms and blood. Sic.</source>
        <translation>Черви и кровь. Sic.</translation>
    </message>
    <message>
        <source>Supersheep = Aquasheep</source>
        <translation>Supersheep = Aquasheep</translation>
    </message>
    <message>
        <source>Now you can&apos;t drown your Supershit</source>
        <translation>Теперь твою Supershit не утопить</translation>
    </message>
    <message>
        <source>Sheep in every box</source>
        <translation>Sheep в каждом ящике</translation>
    </message>
    <message>
        <source>Boring</source>
        <translation>Скукота</translation>
    </message>
    <message>
        <source>Manual worms placement</source>
        <translation>Ручная расстановка</translation>
    </message>
    <message>
        <source>Manual is NOT random</source>
        <translation>Вручную — значит НЕ случайно</translation>
    </message>
    <message>
        <source>Amount. 0...9, 10 - infinite</source>
        <translation>Количество. 0...9, 10 - бесконечно</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <translation>%1, количество</translation>
    </message>
    <message>
        <source>Edit all amount</source>
        <translation>Изменить все, количество</translation>
    </message>
    <message>
        <source>Power. 0...4</source>
        <translation>Сила. 0...4</translation>
    </message>
    <message>
        <source>%1 power</source>
        <translation>%1, сила</translation>
    </message>
    <message>
        <source>Edit all power</source>
        <translation>Изменить все, сила</translation>
    </message>
    <message>
        <source>Delay. 0...9</source>
        <translation>Задержка. 0...9</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <translation>%1, задержка</translation>
    </message>
    <message>
        <source>Edit all delay</source>
        <translation>Изменить все, задержка</translation>
    </message>
    <message>
        <source>Box chance. 0...5</source>
        <translation>Шанс в ящике. 0...5</translation>
    </message>
    <message>
        <source>%1 box chance</source>
        <translation>%1, шанс в ящике</translation>
    </message>
    <message>
        <source>Edit all box chance</source>
        <translation>Изменить все, шанс в ящике</translation>
    </message>
    <message>
        <source>Main options</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Оружие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Launch game</source>
        <translation>Запуск игры</translation>
    </message>
    <message>
        <source>&gt;&gt; Drag &amp;&amp; Drop scheme here &lt;&lt;</source>
        <translation>&gt;&gt; Перетащи &amp;&amp; брось схему сюда &lt;&lt;</translation>
    </message>
    <message>
        <source>Click to open schemes folder</source>
        <translation>Щёлкните, чтобы открыть папку схем</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Генерация</translation>
    </message>
    <message>
        <source>Roll it [hotkey: R]</source>
        <translation>Бросай кости! [клавиша: R]</translation>
    </message>
    <message>
        <source>Randomize &amp;&amp; Save</source>
        <translation>Создать &amp;&amp; сохранить</translation>
    </message>
    <message>
        <source>+1 scheme</source>
        <translation>+1 схема</translation>
    </message>
    <message>
        <source>Walk For Weapons: infinite weapon amount, no weapon delay, crate chances 0 except health, min round time = 21m</source>
        <translation>Walk For Weapons (за оружием пешком): бесконечное количество оружия, без задержки оружия, шанс ящиков 0, кроме аптечек, мин. время раунда = 21 мин</translation>
    </message>
    <message>
        <source>Default: randomized balanced scheme by Orvenna :3</source>
        <translation>Default (по умолчанию): случайная сбалансированная схема от Orvenna :3</translation>
    </message>
    <message>
        <source>Overkill: some values may be set higher than usually game allows</source>
        <translation>Overkill (перебор): некоторые значения могут быть выше, чем обычно позволяет игра</translation>
    </message>
    <message>
        <source>No Weapons: only crates, crate chances are 100% for wep 50% util, no health box, min round time = 21m</source>
        <translation>No Weapons (без оружия): только ящики, шанс ящиков 100% для оружия и 50% для утилит, без аптечек, мин. время раунда = 21 мин</translation>
    </message>
    <message>
        <source>Random options</source>
        <translation>Режим генерации</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>New schemes will be GENERATED AND SAVED while enabled</source>
        <translation>Пока включено, новые схемы будут СОЗДАВАТЬСЯ И СОХРАНЯТЬСЯ</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Fix scheme</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>This will reset overpowered values to normal</source>
        <translation>Сбросит слишком сильные значения к нормальным</translation>
    </message>
    <message>
        <source>Reset all to 0</source>
        <translation>Обнулить всё</translation>
    </message>
    <message>
        <source>Set up your weapons</source>
        <translation>Настройте своё оружие</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Copy scheme</source>
        <translation>Копировать схему</translation>
    </message>
    <message>
        <source>Paste scheme</source>
        <translation>Вставить схему</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Open scheme</source>
        <translation>Открыть схему</translation>
    </message>
    <message>
        <source>Scheme files (*.wsc)</source>
        <translation>Файлы схем (*.wsc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
</TS>
