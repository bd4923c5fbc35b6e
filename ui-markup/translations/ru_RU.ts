<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher не является официальным продуктом Minecraft, не одобрен компанией Mojang Studios и не связан с ней. «Minecraft» — товарный знак Mojang AB. Любое использование бренда Minecraft в этом проекте соответствует </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Правилам использования бренда и материалов</translation>
    </message>
    <message>
        <source>.</source>
        <translation> Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © разработчики Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher не получил корректных данных входа. Закройте эту вкладку и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Можете закрыть эту вкладку и вернуться в Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Завершите вход в браузере — эта страница изменится, когда всё будет готово.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Ожидание входа</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>У этого аккаунта нет игрового профиля</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>Вход через Microsoft не настроен в этой версии лаунчера (нет идентификатора приложения)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Сменить аккаунт</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Удалить из Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (служба аутентификации)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (сторонний Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Нет службы аутентификации (офлайн-аккаунт)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Сменить аккаунт</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>Не удалось прочитать сохранённые аккаунты в %1 (%2). Файл сохранён как %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>Не удалось прочитать сохранённые аккаунты в %1 (%2), и файл не удалось отложить в сторону (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>Не удалось прочитать сохранённые аккаунты в %1 (%2). Файл является ссылкой и остаётся как есть; аккаунты не будут сохраняться в нём, пока его не удастся прочитать.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>Не удалось прочитать сохранённые учётные записи в %1 (%2). Папка — это ссылка, до которой нельзя добраться, например на неподключённый диск; она остаётся как есть, и учётные записи туда не сохраняются, пока она не станет доступной.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Данные аккаунта</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>Не удалось удалить аккаунт «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Обзор контента</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Новая сборка</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Больше</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Этот аккаунт запускался %n раз за год</numerusform>
            <numerusform>Этот аккаунт запускался %n раза за год</numerusform>
            <numerusform>Этот аккаунт запускался %n раз за год</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Другая копия Pelmo Launcher уже работает с папкой данных %1. Закройте её, прежде чем снова запускать лаунчер.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>«%1» нельзя запустить или настроить: файл instance.toml не загружается. %2 Откройте папку, чтобы исправить файл, или удалите сборку.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>При нажатии «Войти» откроется браузер для входа. Также можно </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>скопировать ссылку</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> и вставить её в браузер. Чтобы завершить вход на другом устройстве, </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>используйте код устройства</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> вместо этого.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Ссылка для входа:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Отменить запуск</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Выбрать плащ</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Не удалось сменить плащ: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Без плаща</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Запустить сборку</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Поиск на CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Поиск на Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Отключен] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Проблема с подключением (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>С подключением что-то пошло не так. Начните заново.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Начать заново</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Нет результатов, соответствующих текущему фильтру</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Попробуйте изменить ключевые слова или фильтры и выполнить поиск снова</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Сведения о моде</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Сведения о ресурспаке</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Сведения о модпаке</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Модпак сохранён в %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Предыдущие версии</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Следующие версии</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Играть: %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 в избранном</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Показать %1 в папке</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Открыть веб-страницу: %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Поиск модов...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Поиск ресурспаков...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Поиск модпаков...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Приключения и RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Приключения и RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Легковесные</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Легковесные</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>Vanilla Plus</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>Vanilla Plus</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>Kitchen Sink</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>Модпаки FTB</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Утилиты и QoL</translation>
    </message>
    <message>
        <source>Faithful</source>
        <translation>Faithful</translation>
    </message>
    <message>
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>32x</source>
        <translation>32x</translation>
    </message>
    <message>
        <source>64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>128x</source>
        <translation>128x</translation>
    </message>
    <message>
        <source>256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>Armor, Tools &amp; Weapons</source>
        <translation>Броня, инструменты и оружие</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Исправления ошибок</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Косметика</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Библиотеки и API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Магия</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Карты и информация</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Еда</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Редстоун</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Серверные утилиты</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Технологии</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Генерация мира</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключение</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Проклятое</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Декорации</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Экономика</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Снаряжение</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Игровая механика</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Мини-игры</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Мобы</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Общение</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Утилиты</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Анимированные</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Крафт</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружение</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Геймплей</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Предметы</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Поддержка модов</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Современный</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Фотореализм</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Полуреализм</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Тематический</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Традиционный</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Мультяшный</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Средневековье</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Пиксель-арт</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Сражения PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Для экспертов</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Очень большие</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Хардкор</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Хоррор</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>На основе карты</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Квесты</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Научная фантастика</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Скайблок</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Сложные</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Сражения</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Установленные</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Сборка без названия</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Сначала выберите версию Minecraft</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Нажмите, чтобы выбрать версию загрузчика модов</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Использовать фон сборки как фон лаунчера</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Настройки версии</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Создание...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Создать сборку</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Не удалось создать сборку: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Выберите версию Minecraft</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Выберите загрузчик модов</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Создать новую сборку</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Больше ничто не мешает двум копиям Pelmo Launcher одновременно работать с папкой данных %1: её файл блокировки %2 нельзя использовать (%3), как и его замену %4 (%5).</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Подтвердить удаление</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Подтвердить сброс</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Ничего не удалось открыть: %1 не установлен.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Ничего не удалось открыть: %1 сообщил об ошибке.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Откройте страницу на любом устройстве — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, введите код устройства ниже и войдите. Срок действия кода истекает через %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Нажмите здесь</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>, чтобы вместо этого войти через браузер.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>Чтобы запустить игру, необходимо добавить хотя бы один аккаунт</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Чтобы запустить игру, необходимо добавить хотя бы один аккаунт Microsoft</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Не удалось обновить аккаунт. Проверьте подключение к сети и попробуйте ещё раз или войдите в аккаунт заново</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Не удалось найти подходящую среду Java</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Её можно указать вручную в настройках сборки</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Удалить сохранение «%1»?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>Папка сохранения будет удалена навсегда. Это последний шанс передумать</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Минутку...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Подтвердить удаление</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Удалить аккаунт «%1»?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Локально сохранённые данные входа будут удалены. Сам аккаунт не пострадает</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Минутку…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Подтвердить удаление</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>Выполняемые задачи будут прерваны. Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Последний шанс передумать</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Выпустите меня!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>Чтобы использовать новое место хранения, лаунчер нужно перезапустить.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>Файл будет удалён навсегда. Это последний шанс передумать</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>Чтобы использовать новое место хранения %1, лаунчер нужно перезапустить.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Скачать расширение Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Расширение Pelmo Ravlet построено на EasyTier и поддерживает протокол Scaffolding, поэтому совместимо со многими другими лаунчерами, включая HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet использует только P2P-соединения. Когда комната создана, её участники подключаются друг к другу напрямую; сторонние серверы не передают ваш трафик. Качество связи зависит от сетевых условий всех участников.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Обратите внимание: на протяжении всей сетевой игры вы обязаны строго соблюдать все законы и правила вашей страны и региона.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Комнаты недоступны в этой сборке</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Остановить загрузку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Не удалось связаться с сервером.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Сервер ответил ошибкой.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Не удалось прочитать ответ сервера.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Не удалось выполнить загрузку.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Другая установка или запуск ещё выполняется.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Не удалось прочитать или записать файл.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Подходящая среда Java не найдена.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Не удалось установить загрузчик модов.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Файлы сборки повреждены или неполны.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>Сборка больше не существует.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>Не удалось обновить вход в аккаунт.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Запуск отменён.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>Не удалось нарисовать карту мира.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Что-то пошло не так.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>Вход был отклонён.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>Код входа истёк или недействителен. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Этот профиль больше недоступен.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Ни одна версия этого проекта не подходит для сборки.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Не удалось прочитать этот файл.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Не удалось прочитать или записать файл сохранённых аккаунтов.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Веб-адрес недействителен.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Запрос отменён.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Этот проект не найден.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Не удалось распаковать архив.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Этой версии игры нет в списке версий.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Не удалось установить игру.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>Установка прервалась, не завершившись.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Не удалось запустить игру.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>Запуск прервался, не завершившись.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Другой вход ещё выполняется.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>Вход прервался, не завершившись.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Этот аккаунт больше не существует.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Не удалось загрузить расширение Pelmo Ravlet.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Расширение Pelmo Ravlet сообщило об ошибке.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Сервер перестал отвечать.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Сервер отвечал слишком долго.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>Соединение с сервером было прервано.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Настройки сборки</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Ресурспаки</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Скриншоты</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Модпаки</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Сведения о моде</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Сведения о ресурспаке</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Сведения о модпаке</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Данные аккаунта</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Сетевая игра</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Покинуть группу</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Отправьте друзьям код приглашения ниже и напомните им ввести его в лаунчере, чтобы присоединиться к группе.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Код приглашения (нажмите, чтобы скопировать)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Закрыть подключение</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Установлено: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Последний запуск: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Все сборки</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Восстановить игру и запустить</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>сборка не выбрана!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Версия Minecraft</translation>
    </message>
    <message>
        <source>version</source>
        <translation>— версия</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Время в игре</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Ресурспаки</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Скриншоты</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Играть</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Другие параметры запуска</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Открыть папку сборки</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Удалить сборку</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Настройки сборки</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Нет подходящих сборок</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Попробуйте создать новую сборку</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Время в игре</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Без групп</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Загрузчик</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>Сборка удаляется навсегда; в корзину она не попадает.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Игровые данные отправляются в корзину, откуда их можно восстановить.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>У этой папки нет корзины: игровые данные удаляются навсегда.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>Лаунчер остановился до того, как эта сборка была полностью сброшена; часть её игровых данных осталась. Подтвердите, чтобы завершить сброс.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>Лаунчер остановился до того, как эта сборка была полностью удалена; часть её осталась. Подтвердите, чтобы завершить удаление.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Перемещение %1 в корзину (%2 из %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Удаление %1 (%2 из %3). Удалено записей: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Оставлено как есть, так как там другой диск или точка монтирования: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Ссылки удалены, то, на что они указывают, сохранено: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Не завершено (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Перемещено в корзину записей: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Удалено записей: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Ещё в папке: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>Сборка %1 удалена навсегда.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Игровые данные %1 перемещены в корзину.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Игровые данные %1 удалены навсегда.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Остановка на следующей записи…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Удалено частично: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>Сборка %1 была ссылкой на папку в другом месте: удалена только ссылка, а файлы, на которые она указывает, сохранены.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Время в игре: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Удалить эту сборку? Её сохранения, ресурспаки, моды и другие файлы будут потеряны навсегда (правда навсегда!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>Лаунчер остановился, когда собирался сбросить эту сборку; ничего не было удалено. Подтвердите, чтобы сбросить её.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>Лаунчер остановился, когда собирался удалить эту сборку; ничего не было удалено. Подтвердите, чтобы удалить её.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>Лаунчер не может сохранить запись об этом в своей папке данных (%1): если работа прервётся, при следующем запуске об этом не узнать. Подтвердите, чтобы всё равно продолжить.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Настройки сборки</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>Не удалось сохранить настройки сборки %1 (%2). Ваши изменения не потеряны, лаунчер попробует ещё раз.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Введите код приглашения, который прислал вам друг, чтобы подключиться</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Формат кода приглашения: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Код приглашения</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Установленные среды Java не найдены</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>После включения параметра «Автоматически устанавливать среду Java» Pelmo Launcher автоматически скачает нужную Java с серверов Mojang</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Ошибка сканирования</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Поиск установленных сред Java</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Попытка присоединиться к группе...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Запустите игру, откройте одиночный мир, нажмите ESC и выберите «Открыть для сети».</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Код комнаты появится, когда будет найден мир Minecraft.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Поиск миров в локальной сети...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Служба аутентификации</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Подготовка загрузки</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Обновление аккаунта</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Проверка файлов игры</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Загрузка файлов игры %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Проверка среды Java</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Загрузка Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Загрузка установщика %1</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Загрузка зависимостей</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Работа установщика %1: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Подготовка к запуску</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Создание скрипта запуска</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Ожидание запуска процесса игры</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Игра запущена</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Поиск или команда…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Подготовка ко входу</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Запрос кода устройства</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Получение токена доступа</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Вход в Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Проверка XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Получение токена доступа Minecraft</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Получение игрового профиля</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Сохранение аккаунта</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>Для этой версии Minecraft нет версий этого загрузчика</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Модпаки</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Моды</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>Попробуйте скачать моды из интернета</translation>
    </message>
</context>
<context>
    <name>MonthLabel</name>
    <message>
        <source>%1月</source>
        <extracomment>A month above the heat map; %1 is its number (3 for March).</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Multiplayer</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Скрыть окно (подключение сохранится)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Загрузка расширения Pelmo Ravlet</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Подготовка к загрузке расширения Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Не удалось загрузить расширение Pelmo Ravlet</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Сетевая игра</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Нет музыки</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Открыть папку с музыкой</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Вход не выполнен</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Аккаунт не выбран</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Доступных плащей нет</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Запусков пока нет</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Отменить запуск</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Вход без службы аутентификации. В сетевой игре скины обычно не видны, а серверы с включённым online-mode не позволят вам подключиться.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Включить расширенные настройки</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>Введённый UUID недействителен</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Уникальный идентификатор игрока Minecraft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Создать офлайн-профиль</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Не удалось сохранить профиль: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Закрывать лаунчер после запуска игры</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Лаунчер не будет проверять и восстанавливать файлы игры перед запуском</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Затемнение фонового изображения</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Использовать фон сборки как фон лаунчера</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Включить отдельные настройки сборки</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Начальный размер окна игры</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Пропускать проверку файлов игры</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Автоматическое выделение памяти</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Ручное выделение памяти</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Задайте максимальный размер кучи Java вручную. Действует, когда автоматическое выделение отключено</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Дополнительные параметры запуска</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Сборщик мусора Java</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Дополнительные аргументы JVM</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Добавляются после аргументов JVM по умолчанию</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Дополнительные аргументы игры</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Дополнительные аргументы для игры</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Дополнительные пути классов</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Разделяются точкой с запятой в Windows и двоеточием в других системах</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Выполнить перед запуском</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Добавляется перед командой запуска</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Команда-обёртка</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Добавляется в начало команды запуска</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Выполнить после запуска</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Добавляется в конец скрипта запуска</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Игнорировать недействительные сертификаты Minecraft</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Добавляет -Dfml.ignoreInvalidMinecraftCertificates=true к аргументам JVM</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Игнорировать расхождения патчей</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Добавляет -Dfml.ignorePatchDiscrepancies=true к аргументам JVM</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Удалить сборку</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>При удалении этой сборки все сохранения, ресурспаки и другие игровые данные будут безвозвратно потеряны</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Канал обновлений</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Хранилище данных</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Управление установленными средами Java</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Отключенная среда Java не будет использоваться лаунчером для запуска игры</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Данные лаунчера</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Установка Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Сборки и игровые данные</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Параллакс фона</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Фоновая музыка</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Следовать тёмному режиму системы</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Latte, если в системе включён светлый режим, иначе Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Своё фоновое изображение</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Выберите изображение для фона лаунчера. Фон сборки имеет приоритет</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Движение камеры 3D-фона</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Если отключено, камера перестаёт двигаться вперёд, а фон после отрисовки больше не обновляется, что полностью убирает нагрузку от фона</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Если отключено, фон больше не двигается вслед за мышью</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Включить фоновую музыку</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Воспроизводить фоновую музыку в лаунчере.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Продолжать воспроизведение при запуске</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>При запуске приложения продолжать последний трек с того же места.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Визуализатор звука</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Показывать визуализацию звука внизу страницы игры.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Пауза при запуске игры</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Автоматически приостанавливать фоновую музыку, когда игра запустится.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Открыть папку с музыкой</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Поместите в эту папку музыку, которую хотите слушать.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Общая громкость</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Общая громкость (окно неактивно)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Макс. число подключений</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Ограничивает число одновременных подключений к серверам. Действует только на загрузки во время установки. Слишком большое значение может снизить скорость!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Макс. скорость загрузки (Б/с)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Ограничивает скорость загрузки. Действует только на загрузки во время установки. Работает при значении больше 1024. Укажите 0, чтобы отключить</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Зеркала</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Скачивать файлы игры из альтернативных источников</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Использовать системный прокси (нужен перезапуск)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Сейчас поддерживается только прокси из переменных окружения</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Напоминание о новом релизе</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Показывать напоминание, когда выходит новый релиз Minecraft</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Напоминание о новом снапшоте</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Показывать напоминание, когда выходит новый снапшот Minecraft</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Автоматически менять язык игры</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>При первом запуске игры выставлять в ней язык лаунчера</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Режим высокой контрастности</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Включить режим высокой контрастности для текущей темы (если доступен)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Создайте Issue на GitHub. Сообщая об ошибке, не забудьте приложить логи лаунчера</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Посмотреть исходный код лаунчера на GitHub</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Логи лаунчера</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Открыть папку с логами лаунчера. Прикладывайте логи, когда сообщаете о проблемах</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Стиль взаимодействия интерфейса Pelmo Launcher вдохновлён проектом %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Четыре встроенные цветовые схемы Pelmo Launcher взяты из Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI — зеркало загрузок Minecraft; его можно добавить в списки зеркал в config.toml, чтобы ускорить загрузку некоторых ресурсов Minecraft</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Автоматически устанавливать среду Java</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Автоматически скачивать и устанавливать доступные обновления</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Обновления предоставляет ваш менеджер пакетов</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Определяет, как часто лаунчер получает обновления</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Открыть мастер настройки</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>Мастер настройки проведёт вас по основным настройкам лаунчера</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Если включено, лаунчер перед запуском автоматически скачает подходящую среду Java. Если отключено, будет использоваться только Java, установленная в системе</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>Ш</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Ограничивает число одновременных подключений к серверам. Действует только на загрузки во время установки. Слишком большое значение может снизить скорость! Загрузки идут по %1 одновременно.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Сбросить сборку</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>При сбросе этой сборки все сохранения, ресурспаки и другие игровые данные будут потеряны. Сохранятся только настройки сборки</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>Увеличить: %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Уменьшить: %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Ширина окна</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Высота окна</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Закрыть: %1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Сборки</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Запустить сборку</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Создать сборку</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Добавить игровой профиль</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Поиск на Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Поиск на CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Модпак</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Ресурспак</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Шейдер</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Мод</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>автор: %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Выберите сборку для запуска…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Поиск на CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Поиск на Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Поиск команд или сборок…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Введите ключевые слова для поиска на CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Введите ключевые слова для поиска на Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>Не удалось выполнить поиск, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Нет подходящих результатов</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>Файл «%1» не является изображением, которое может прочитать лаунчер, поэтому фоновое изображение не изменено.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>Файл «%1» повреждён, неполон или слишком велик для показа, поэтому фоновое изображение не изменено.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>Не удалось скопировать «%1» (%2), поэтому фоновое изображение не изменено.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Ожидание других игроков...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Здесь пусто</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Последняя активность</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>запустил</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Ресурспаки</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Попробуйте скачать ресурспаки из интернета</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>Качество сетевой игры зависит от сетевого окружения — вашего и других участников. Если подключиться не удаётся, попробуйте улучшить тип NAT или подключитесь к сети с IPv6 — так больше шансов на успех.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Создайте группу и получите код приглашения</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Присоединиться к группе</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Присоединитесь по коду приглашения и войдите в мир</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet — сетевая игра между локальными сетями</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Ваше сетевое окружение: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Нет результатов, соответствующих текущему фильтру</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Попробуйте запустить игру и создать сохранения</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Нет скриншотов</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Предыдущий снимок экрана</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Следующий снимок экрана</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Закрыть: %1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Скриншоты</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>Новая папка находится внутри текущей или содержит её</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>Запись в новую папку невозможна</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>В новой папке недостаточно свободного места</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>В новой папке уже есть элемент с таким же именем</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Не удалось переместить данные: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Данные нельзя переместить, пока запущена игра или идёт установка</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Не удалось сохранить настройки: %1 Ваши изменения не потеряны, лаунчер попробует ещё раз.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Не удалось прочитать файл настроек (%1). Он сохранён как %2, а лаунчер запускается с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Не удалось прочитать файл настроек %1 (%2). В этом запуске лаунчер использует настройки по умолчанию и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Не удалось прочитать файл с местами хранения (%1). Он сохранён как %2; лаунчер использует папки по умолчанию, пока вы не выберете другие.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Не удалось ни прочитать файл с местами хранения (%1), ни отложить его (%2). Лаунчер использует папки по умолчанию и не перезаписывает этот файл.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Отложенное перемещение не удалось прочитать из %1 (%2). Файл сохранён как %3; выберите папку ещё раз, чтобы переместить её.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Отложенное перемещение не удалось прочитать из %1 (%2), и файл не удалось отложить в сторону (%3). Файл оставлен как есть.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Перемещение данных в %1 было прервано. Теперь оно завершено.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Перемещение данных в %1 было прервано. Данные снова в %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Перемещение данных было прервано, и его не удалось ни завершить, ни отменить: %1. Ничего не удалено.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Оставлено на старом месте, так как там другой диск или точка монтирования: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Аккаунт добавлен!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>Этот профиль выбран по умолчанию. Лаунчер будет входить в игру с ним, если сборке не назначен другой профиль</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Импорт сборок</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Импортируйте сборки из других лаунчеров, чтобы быстро начать игру</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Если вы новичок в Minecraft, можете сразу создать пустую сборку последней версии</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Не удалось создать ни сборку с релизом, ни сборку со снапшотом, поэтому настройка ещё не завершена.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>Не удалось создать сборку со снапшотом, поэтому настройка ещё не завершена.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>Не удалось создать сборку с релизом, поэтому настройка ещё не завершена.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Пропустить и завершить</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Настройки Java</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher может значительно упростить настройку среды Java. Включите «Автоматически устанавливать среду Java», чтобы не устанавливать её вручную!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Примечание: автоматическая установка Java может быть недоступна на этой платформе. Рекомендуется установить Java вручную и отключить «Автоматически устанавливать среду Java»</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Добро пожаловать в мастер первоначальной настройки!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher очень гибко настраивается, но обилие сложных настроек может сбить с толку.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Этот мастер быстро проведёт вас по важным настройкам, чтобы вы могли сразу начать играть.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Параметры запуска игры</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Вот основные параметры запуска. Остальные параметры можно изменить позже в Настройках и в настройках каждой сборки.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Выберите цветовую схему</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Следовать тёмному режиму системы</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Latte, если в системе включён светлый режим, иначе Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher поддерживает несколько цветовых схем. Выберите ту, что вам по душе.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, шаг %2 из %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Хранилище данных</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Выберите, где Pelmo Launcher будет хранить данные. Позже это можно изменить в настройках.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Данные лаунчера</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Установка Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Сборки и игровые данные</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Создать сборку с последним релизом</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Создать сборку с последним снапшотом</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Создание...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Первоначальная настройка</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Настройте Pelmo Launcher под себя</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Начнём!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Далее (цветовая схема)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Далее (добавить аккаунт)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Далее (настройки Java)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Далее (параметры запуска)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Далее (импорт сборок)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (официальный аккаунт)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (внешний вход)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Без авторизации (офлайн-аккаунт)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Данные лаунчера</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Установка Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Сборки и игровые данные</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: выбранная папка находится внутри текущей или содержит её</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: выбранная папка пересекается с папкой других игровых данных</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Не удалось сохранить места хранения: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Не удалось переместить «%1»: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Ожидание создания новой сборки…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Закрыть: %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Последний релиз</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Последний снапшот</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Данные лаунчера</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Установка Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Сборки и игровые данные</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>Папка %1, которую вы для этого выбрали, не существует. Если она находится на неподключённом диске, подключите диск и запустите лаунчер снова.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, выбранный вами для этого, — файл, а не папка.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>Папку %1, которую вы для этого выбрали, нельзя использовать: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Не удалось сохранить новую папку: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Выбрать другую папку…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Создать её</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Данные перемещаются в новую папку. По завершении лаунчер перезапустится.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Данные перемещаются в новую папку. По завершении лаунчер закроется.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Последний запуск: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Творческий</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключение</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Наблюдатель</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Читы</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher не может запуститься: не удалось создать папку для временных файлов (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 час назад</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2.%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Никогда не запускалась</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Тип версии</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Релизы</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Снапшоты</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Старые версии</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Открыть страницу вики</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Сервис авторизации: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Вход в аккаунт Minecraft через сторонний сервер аутентификации Yggdrasil — для сайтов скинов, собственных серверов аутентификации и других неофициальных систем аккаунтов.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>У этого аккаунта несколько профилей — выберите, какие добавить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Добавить профили</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Не удалось сохранить профили: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (добавлен)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Адрес сервера аутентификации (корень API)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Проверить и добавить профиль</translation>
    </message>
</context>
</TS>
