<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher nie jest oficjalnym produktem Minecraft i nie jest zatwierdzony przez Mojang Studios ani z nim powiązany. „Minecraft” jest znakiem towarowym Mojang AB. Każde użycie marki Minecraft w tym projekcie jest zgodne z </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Wytycznymi dotyczącymi marki i zasobów</translation>
    </message>
    <message>
        <source>.</source>
        <translation> Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © twórcy Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher nie otrzymał prawidłowych danych logowania. Zamknij tę kartę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Możesz zamknąć tę kartę i wrócić do Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Dokończ logowanie w przeglądarce — ta strona zmieni się po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Oczekiwanie na zalogowanie</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>To konto nie ma profilu gry</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>Logowanie przez Microsoft nie jest skonfigurowane w tej wersji programu (brak identyfikatora aplikacji)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Przełącz konto</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Usuń konto</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Usuń z Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (usługa uwierzytelniania)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (Yggdrasil innej firmy)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Brak usługi uwierzytelniania (konto offline)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Przełącz konto</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>Nie udało się odczytać zapisanych kont w %1 (%2). Plik zachowano jako %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>Nie udało się odczytać zapisanych kont w %1 (%2) ani odłożyć pliku na bok (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>Nie udało się odczytać zapisanych kont w %1 (%2). Plik jest dowiązaniem i pozostaje bez zmian; żadne konto nie zostanie w nim zapisane, dopóki nie da się go odczytać.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>Nie udało się odczytać kont zapisanych w %1 (%2). Folder jest dowiązaniem, do którego nie można dotrzeć, na przykład do niepodłączonego dysku; pozostaje bez zmian i żadne konto nie zostanie tam zapisane, dopóki nie będzie dostępny.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Szczegóły konta</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>Nie udało się usunąć konta „%1”: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Przeglądaj zawartość</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Nowa instancja</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>To konto uruchomiono %n raz w ciągu roku</numerusform>
            <numerusform>To konto uruchomiono %n razy w ciągu roku</numerusform>
            <numerusform>To konto uruchomiono %n razy w ciągu roku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Inna kopia Pelmo Launcher działa już z folderem danych %1. Zamknij ją, zanim ponownie uruchomisz launcher.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>Nie można uruchomić ani skonfigurować „%1”: nie da się wczytać pliku instance.toml. %2 Otwórz folder, aby naprawić plik, albo usuń instancję.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Kliknięcie „Zaloguj się” otworzy przeglądarkę, w której się zalogujesz. Możesz też </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>skopiować link</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> i wkleić go do przeglądarki. Aby dokończyć logowanie na innym urządzeniu, </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>użyj kodu urządzenia</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> zamiast tego.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Link do logowania:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Anuluj uruchamianie</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Wybierz pelerynę</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Nie udało się zmienić peleryny: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Bez peleryny</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Uruchom instancję</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Szukaj w CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Szukaj w Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Przełącz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Uruchom</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Wyłączony] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Problem z połączeniem (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Coś poszło nie tak z połączeniem. Zacznij od nowa.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Zacznij od nowa</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Brak wyników pasujących do bieżącego filtru</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Spróbuj zmienić słowa kluczowe lub filtry i wyszukaj ponownie</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Informacje o modzie</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Informacje o paczce zasobów</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Informacje o modpacku</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Modpack zapisano w %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Poprzednie wersje</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Następne wersje</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Graj: %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 w ulubionych</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Pokaż %1 w folderze</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Otwórz stronę internetową: %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Szukaj modów...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Szukaj paczek zasobów...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Szukaj modpacków...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Przygoda i RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Przygoda i RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Lekkie</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Lekkie</translation>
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
        <translation>Modpacki FTB</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Narzędzia i udogodnienia</translation>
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
        <translation>Zbroje, narzędzia i broń</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Poprawki błędów</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Kosmetyczne</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Biblioteki i API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Mapy i informacje</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Jedzenie</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Narzędzia serwerowe</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Przechowywanie</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologia</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Generowanie świata</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Przygodowy</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Przeklęte</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Dekoracje</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Ekonomia</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Mechanika gry</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Zarządzanie</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Minigry</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Moby</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animowane</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloki</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Wytwarzanie</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Rozgrywka</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Przedmioty</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Wsparcie modów</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Nowoczesne</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Fotorealistyczne</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Półrealistyczne</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Proste</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Tematyczne</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Tradycyjne</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Kreskówkowe</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczne</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemne</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Średniowieczne</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Walka PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Dla ekspertów</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Eksploracja</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Bardzo duże</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>Oparte na mapie</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Gra wieloosobowa</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Sci-fi</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Wymagające</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Walka</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Zainstalowane</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Skopiowano!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Instancja bez nazwy</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Najpierw wybierz wersję Minecrafta</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Kliknij, aby wybrać wersję loadera modów</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Wybrano %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Ustaw obraz tła</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Używaj tła instancji jako tła launchera</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Ustawienia wersji</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader modów</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Wersja loadera</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Tworzenie...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Utwórz instancję</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Nie udało się utworzyć instancji: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Wybierz wersję Minecrafta</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Wybierz loader modów</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Utwórz nową instancję</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Dwie kopie Pelmo Launcher nie są już powstrzymywane przed jednoczesnym używaniem folderu danych %1: jego pliku blokady %2 nie można użyć (%3), ani jego zastępczej blokady %4 (%5).</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Potwierdź reset</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Nie udało się niczego otworzyć: %1 nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Nie udało się niczego otworzyć: %1 zgłosił błąd.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Otwórz stronę na dowolnym urządzeniu — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, wpisz poniższy kod urządzenia i zaloguj się. Kod wygaśnie za %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknij tutaj</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>, aby zamiast tego zalogować się przez przeglądarkę.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>Aby uruchomić grę, musisz dodać co najmniej jedno konto</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Aby uruchomić grę, musisz dodać co najmniej jedno konto Microsoft</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Nie udało się odświeżyć konta. Sprawdź połączenie sieciowe i spróbuj ponownie albo zaloguj się na konto jeszcze raz</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Nie znaleziono odpowiedniego środowiska Java</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Możesz wskazać je ręcznie w ustawieniach instancji</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Usunąć świat „%1”?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>Folder świata zostanie trwale usunięty. To ostatnia szansa, by się rozmyślić</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Usunąć konto „%1”?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Dane logowania zapisane lokalnie zostaną usunięte. Samo konto pozostanie nienaruszone</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Chwileczkę…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>Trwające zadania zostaną przerwane. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Ostatnia szansa, by się rozmyślić</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Wypuść mnie!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>Launcher musi zostać uruchomiony ponownie, zanim zacznie używać nowej lokalizacji danych.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>Plik zostanie trwale usunięty. To ostatnia szansa, by się rozmyślić</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>Launcher musi zostać uruchomiony ponownie, zanim zacznie używać nowej lokalizacji danych %1.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Pobierz rozszerzenie Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Rozszerzenie Pelmo Ravlet opiera się na EasyTier i obsługuje protokół Scaffolding, dzięki czemu współpracuje z wieloma innymi launcherami, w tym z HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet korzysta wyłącznie z połączeń P2P. Po utworzeniu pokoju jego uczestnicy łączą się ze sobą bezpośrednio; żaden zewnętrzny serwer nie przekazuje twojego ruchu. Jakość działania zależy od warunków sieciowych wszystkich uczestników.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Pamiętaj, że przez cały czas gry wieloosobowej musisz ściśle przestrzegać wszystkich przepisów prawa obowiązujących w twoim kraju i regionie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Pokoje nie są dostępne w tej wersji</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Nie udało się połączyć z serwerem.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Serwer odpowiedział błędem.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Nie udało się odczytać odpowiedzi serwera.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Inna instalacja lub inne uruchamianie wciąż trwa.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Nie udało się odczytać lub zapisać pliku.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Nie znaleziono odpowiedniego środowiska Java.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Nie udało się zainstalować loadera modów.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Pliki instancji są uszkodzone lub niekompletne.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>Instancja już nie istnieje.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>Nie udało się odnowić logowania konta.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Uruchamianie zostało anulowane.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>Nie udało się narysować mapy świata.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Coś poszło nie tak.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>Logowanie zostało odrzucone.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>Kod logowania wygasł lub jest nieprawidłowy. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Ten profil nie jest już dostępny.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Żadna wersja tego projektu nie pasuje do instancji.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Nie udało się odczytać tego pliku.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Nie udało się odczytać lub zapisać pliku zapisanych kont.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Adres internetowy jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Nie znaleziono tego projektu.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Nie udało się rozpakować archiwum.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Tej wersji gry nie ma na liście wersji.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Nie udało się zainstalować gry.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>Instalacja przerwała się przed końcem.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Nie udało się uruchomić gry.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>Uruchamianie przerwało się przed końcem.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Inne logowanie wciąż trwa.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>Logowanie przerwało się przed końcem.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>To konto już nie istnieje.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Nie udało się wczytać rozszerzenia Pelmo Ravlet.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Rozszerzenie Pelmo Ravlet zgłosiło błąd.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Serwer przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Odpowiedź serwera trwała zbyt długo.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>Połączenie z serwerem zostało przerwane.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Nieczytelne</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Ustawienia instancji</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Światy</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mody</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Paczki zasobów</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpacki</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Informacje o modzie</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Informacje o paczce zasobów</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Informacje o modpacku</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Szczegóły konta</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Gra wieloosobowa</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Opuść grupę</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Wyślij znajomym poniższy kod zaproszenia i przypomnij im, aby wpisali go w launcherze, żeby dołączyć do grupy.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Kod zaproszenia (kliknij, aby skopiować)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Zamknij połączenie</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Zainstalowano: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Ostatnio grano: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Wszystkie instancje</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Napraw grę i uruchom</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>nie wybrano instancji!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Wersja Minecrafta</translation>
    </message>
    <message>
        <source>version</source>
        <translation>– wersja</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Data ostatniej gry</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Światy</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mody</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Paczki zasobów</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Więcej opcji uruchamiania</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Otwórz folder instancji</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Usuń instancję</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Ustawienia instancji</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Brak pasujących instancji</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Rozważ utworzenie nowej instancji</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Bez grup</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader modów</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>Instancja zostanie usunięta na zawsze; nie trafi do kosza.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Dane gry trafią do kosza, skąd można je przywrócić.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>Ten folder nie ma kosza: dane gry zostaną usunięte na zawsze.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>Launcher zatrzymał się, zanim ta instancja została całkowicie zresetowana; część jej danych gry pozostała. Potwierdź, aby dokończyć reset.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>Launcher zatrzymał się, zanim ta instancja została całkowicie usunięta; jej część pozostała. Potwierdź, aby dokończyć usuwanie.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Przenoszenie %1 do kosza (%2 z %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Usuwanie %1 (%2 z %3). Dotąd usunięte wpisy: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Pozostawiono bez zmian, bo znajduje się tam inny dysk lub montowanie: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Usunięto dowiązania, ich cele zachowano: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Nie dokończono (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Wpisy przeniesione do kosza: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Usunięte wpisy: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Nadal w folderze: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>Instancja %1 została usunięta na zawsze.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Dane gry instancji %1 przeniesiono do kosza.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Dane gry instancji %1 usunięto na zawsze.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Zatrzymywanie przy następnym wpisie…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Usunięto częściowo: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>Instancja %1 była dowiązaniem do folderu w innym miejscu: usunięto tylko dowiązanie, a pliki, na które wskazuje, zachowano.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Czas gry: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Czy na pewno usunąć tę instancję? Jej światy, paczki zasobów, mody i inne pliki zostaną utracone na zawsze (naprawdę na zawsze!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>Launcher zatrzymał się w chwili, gdy miał zresetować tę instancję; nic nie zostało usunięte. Potwierdź, aby ją zresetować.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>Launcher zatrzymał się w chwili, gdy miał usunąć tę instancję; nic nie zostało usunięte. Potwierdź, aby ją usunąć.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>Launcher nie może zapisać informacji o tym w swoim folderze danych (%1): jeśli operacja zostanie przerwana, przy następnym uruchomieniu nie będzie o tym wiadomo. Potwierdź, aby mimo to kontynuować.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Ustawienia instancji</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>Nie udało się zapisać ustawień instancji %1 (%2). Twoje zmiany zostają zachowane, a launcher spróbuje ponownie.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Skopiowano!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Wpisz kod zaproszenia od znajomego, aby się połączyć</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Format kodu zaproszenia: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kod zaproszenia</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Nie wykryto zainstalowanych środowisk Java</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>Po włączeniu opcji „Automatycznie instaluj środowisko Java” Pelmo Launcher automatycznie pobierze wymaganą Javę z serwerów Mojang</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Skanowanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Wyszukiwanie zainstalowanych środowisk Java</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Próba dołączenia do grupy...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Uruchom grę, otwórz świat jednoosobowy i naciśnij ESC, a następnie wybierz „Otwórz w sieci LAN”.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Kod pokoju pojawi się, gdy zostanie znaleziony świat Minecrafta.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Wyszukiwanie światów w sieci LAN...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Usługa uwierzytelniania</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Przygotowywanie pobierania</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Odświeżanie konta</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Weryfikowanie plików gry</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Pobieranie plików gry %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Sprawdzanie środowiska Java</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Pobieranie Javy %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalowanie: %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Pobieranie instalatora %1</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Pobieranie zależności</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Uruchamianie instalatora %1: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Przygotowywanie do uruchomienia</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Generowanie skryptu uruchamiania</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Oczekiwanie na uruchomienie procesu gry</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Gra uruchomiona</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Wyszukaj lub wpisz polecenie…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Logowanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Przygotowywanie logowania</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Pobieranie kodu urządzenia</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Pobieranie tokenu dostępu</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Logowanie do Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Weryfikowanie XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Pobieranie tokenu dostępu Minecrafta</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Pobieranie profilu gry</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Zapisywanie konta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>Brak wersji tego loadera dla tej wersji Minecrafta</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Modpacki</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Mody</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>Rozważ pobranie kilku modów z internetu</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Ukryj okno (połączenie pozostanie otwarte)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Pobieranie rozszerzenia Pelmo Ravlet</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Przygotowywanie do pobrania rozszerzenia Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Nie udało się pobrać rozszerzenia Pelmo Ravlet</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Gra wieloosobowa</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Otwórz folder muzyki</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Nie zalogowano</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Nie wybrano konta</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Brak dostępnych peleryn</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Brak zarejestrowanych uruchomień</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Anuluj uruchamianie</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Logowanie bez żadnej usługi uwierzytelniania. W grze wieloosobowej skórki zwykle są niewidoczne, a serwery z włączonym online-mode nie pozwolą ci dołączyć.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Włącz ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>Wpisany UUID jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Unikalny identyfikator gracza Minecrafta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Utwórz profil offline</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Nie udało się zapisać profilu: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Opcje uruchamiania</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Zamykaj launcher po uruchomieniu gry</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Launcher nie będzie próbował weryfikować ani naprawiać plików gry przed uruchomieniem</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Ustaw obraz tła</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Przyciemnienie obrazu tła</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Używaj tła instancji jako tła launchera</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Wybrano %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Włącz osobne ustawienia instancji</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Rozmiar okna</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Początkowy rozmiar okna gry</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Pomiń sprawdzanie plików gry</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Automatyczny przydział pamięci</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Ręczny przydział pamięci</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Ręcznie ustaw maksymalny rozmiar sterty Javy. Działa, gdy automatyczny przydział jest wyłączony</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Zaawansowane opcje uruchamiania</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Garbage collector Javy</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Dodatkowe argumenty JVM</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Dodawane po domyślnych argumentach JVM</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Dodatkowe argumenty gry</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Dodatkowe argumenty przekazywane grze</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Dodatkowe ścieżki klas</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Oddzielane średnikami w systemie Windows, dwukropkami w innych systemach</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Wykonaj przed uruchomieniem</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Dodawane przed poleceniem uruchamiania</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Polecenie opakowujące</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Dodawane na początku polecenia uruchamiania</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Wykonaj po uruchomieniu</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Dodawane na końcu skryptu uruchamiania</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ignoruj nieprawidłowe certyfikaty Minecrafta</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Dodaje -Dfml.ignoreInvalidMinecraftCertificates=true do argumentów JVM</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Ignoruj rozbieżności łatek</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Dodaje -Dfml.ignorePatchDiscrepancies=true do argumentów JVM</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Usuń instancję</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Usunięcie tej instancji spowoduje trwałą utratę wszystkich światów, paczek zasobów i innych danych gry</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Kanał aktualizacji</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Przechowywanie danych</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Zarządzaj zainstalowanymi środowiskami Java</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Wyłączenie środowiska Java sprawia, że launcher nie użyje go do uruchamiania gry</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Zgodnie z systemem</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabilny</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dane launchera</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalacja Minecrafta</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancje i dane gry</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Paralaksa tła</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Muzyka w tle</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Zgodnie z trybem ciemnym systemu</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Używa Latte, gdy system jest w trybie jasnym, a w przeciwnym razie Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Własny obraz tła</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Wybierz obraz jako tło launchera. Tła instancji mają pierwszeństwo</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Ruch kamery w tle 3D</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Po wyłączeniu kamera przestaje poruszać się do przodu, a tło po wyrenderowaniu przestaje się odświeżać, co całkowicie eliminuje obciążenie związane z tłem</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Po wyłączeniu tło nie porusza się już razem z myszą</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Włącz muzykę w tle</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Odtwarzaj muzykę w tle w launcherze.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Wznawiaj przy starcie</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Po uruchomieniu aplikacji wznawia ostatni utwór od miejsca, w którym został przerwany.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Wizualizacja dźwięku</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Pokazuj wizualizację dźwięku na dole strony gry.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Wstrzymuj po uruchomieniu gry</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Automatycznie wstrzymuj muzykę w tle, gdy gra się uruchomi.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Otwórz folder muzyki</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Umieść w tym folderze muzykę, którą chcesz odtwarzać.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Głośność główna</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Głośność główna (okno nieaktywne)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Maks. liczba połączeń</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Ogranicza liczbę jednoczesnych połączeń z serwerami. Dotyczy tylko pobierania podczas instalacji. Zbyt wysoka wartość może zmniejszyć szybkość!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Maks. szybkość pobierania (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Ogranicza szybkość pobierania. Dotyczy tylko pobierania podczas instalacji. Działa tylko przy wartości większej niż 1024. Ustaw 0, aby wyłączyć</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Serwery lustrzane</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Pobieraj pliki gry z alternatywnych źródeł</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Używaj proxy systemowego (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Obecnie obsługiwane jest tylko proxy ze zmiennych środowiskowych</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Przypomnienie o nowym wydaniu</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Pokazuj przypomnienie, gdy ukaże się nowe wydanie Minecrafta</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Przypomnienie o nowym snapshocie</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Pokazuj przypomnienie, gdy ukaże się nowy snapshot Minecrafta</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Automatycznie zmieniaj język gry</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Przy pierwszym uruchomieniu ustawia język gry na język launchera</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Tryb wysokiego kontrastu</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Włącz tryb wysokiego kontrastu dla bieżącego motywu (jeśli jest dostępny)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Prześlij opinię</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Utwórz zgłoszenie (Issue) na GitHubie. Zgłaszając błędy, pamiętaj o dołączeniu logów launchera</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Zobacz kod źródłowy</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Zobacz kod źródłowy launchera na GitHubie</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Zobacz logi launchera</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Otwórz folder z logami launchera. Zgłaszając problemy, dołącz logi</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Styl interakcji interfejsu Pelmo Launcher jest inspirowany projektem %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Cztery wbudowane schematy kolorów Pelmo Launcher pochodzą z Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI udostępnia kopie lustrzane plików Minecrafta; można go dodać do list serwerów lustrzanych w config.toml, aby przyspieszyć pobieranie niektórych zasobów Minecrafta</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Automatycznie instaluj środowisko Java</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatyczne aktualizacje</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Automatycznie pobieraj i instaluj dostępne aktualizacje</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Aktualizacje dostarcza menedżer pakietów</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Określa, jak często launcher otrzymuje aktualizacje</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Otwórz kreator konfiguracji</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>Kreator konfiguracji przeprowadzi cię przez podstawowe ustawienia launchera</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Po włączeniu launcher przed uruchomieniem gry automatycznie pobierze odpowiednie środowisko Java. Po wyłączeniu używana będzie tylko Java zainstalowana w systemie</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Ogranicza liczbę jednoczesnych połączeń z serwerami. Dotyczy tylko pobierania podczas instalacji. Zbyt wysoka wartość może zmniejszyć szybkość! Pobieranie odbywa się po %1 naraz.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Zresetuj instancję</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Zresetowanie tej instancji spowoduje utratę wszystkich światów, paczek zasobów i innych danych gry. Zachowana zostanie tylko konfiguracja instancji</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>Zwiększ: %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz: %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Szerokość okna</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Wysokość okna</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Zamknij: %1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instancje</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Uruchom instancję</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Utwórz instancję</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Dodaj profil gry</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Szukaj w Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Szukaj w CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Paczka zasobów</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>autor: %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Wybierz instancję do uruchomienia…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Szukaj w CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Szukaj w Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Szukaj poleceń lub instancji…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Wpisz słowa kluczowe, aby szukać w CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Wpisz słowa kluczowe, aby szukać w Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>Wyszukiwanie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Brak pasujących wyników</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>„%1” nie jest obrazem, który launcher potrafi odczytać, więc obraz tła nie został zmieniony.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>Plik „%1” jest uszkodzony, niekompletny lub zbyt duży, by go wyświetlić, więc obraz tła nie został zmieniony.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>Nie udało się skopiować „%1” (%2), więc obraz tła nie został zmieniony.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Oczekiwanie na dołączenie innych graczy...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Nic tu nie ma</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Ostatnia aktywność</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>uruchomił</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Paczki zasobów</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Rozważ pobranie kilku paczek zasobów z internetu</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>Jakość gry wieloosobowej zależy od twojej sieci i sieci innych uczestników. Jeśli się nie uda, spróbuj poprawić typ NAT lub połącz się z siecią obsługującą IPv6, aby zwiększyć szanse powodzenia.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Utwórz grupę</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Utwórz grupę i otrzymaj kod zaproszenia</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Dołącz do grupy</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Dołącz za pomocą kodu zaproszenia i wejdź do świata</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet – gra wieloosobowa między sieciami LAN</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Twoje środowisko sieciowe: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Światy</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Brak wyników pasujących do bieżącego filtru</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Rozważ uruchomienie gry i stworzenie kilku światów</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Brak zrzutów ekranu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Poprzedni zrzut ekranu</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Następny zrzut ekranu</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Zamknij: %1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>Nowy folder znajduje się wewnątrz obecnego albo go zawiera</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>Nie można zapisywać w nowym folderze</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>W nowym folderze jest za mało wolnego miejsca</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>Nowy folder zawiera już element o tej samej nazwie</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Przenoszenie danych nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Nie można przenieść danych, gdy działa gra lub trwa instalacja</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Nie udało się zapisać ustawień: %1 Twoje zmiany zostają zachowane, a launcher spróbuje ponownie.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Nie udało się odczytać pliku ustawień (%1). Zachowano go jako %2, a launcher uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Nie udało się odczytać pliku ustawień %1 (%2). W tym uruchomieniu launcher używa ustawień domyślnych i pozostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Nie udało się odczytać pliku lokalizacji danych (%1). Zachowano go jako %2; launcher używa domyślnych folderów, dopóki nie wybierzesz innych.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Nie udało się odczytać pliku lokalizacji danych (%1) ani odłożyć go na bok (%2). Launcher używa domyślnych folderów i nie nadpisuje tego pliku.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Nie udało się odczytać odłożonego przeniesienia z %1 (%2). Plik zachowano jako %3; wybierz folder ponownie, aby go przenieść.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Nie udało się odczytać odłożonego przeniesienia z %1 (%2) ani odłożyć pliku na bok (%3). Plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Przenoszenie danych do %1 zostało przerwane. Teraz zostało dokończone.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Przenoszenie danych do %1 zostało przerwane. Dane wróciły do %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Przenoszenie danych zostało przerwane i nie udało się go ani dokończyć, ani cofnąć: %1. Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Pozostawiono w starym miejscu, bo znajduje się tam inny dysk lub montowanie: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Dodano konto!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>Poniższy profil został ustawiony jako domyślny. Launcher użyje go do logowania w grze, gdy do instancji nie przypisano żadnego profilu</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Import instancji</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Zaimportuj wcześniej grane instancje z innych launcherów, aby szybko rozpocząć</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Jeśli dopiero zaczynasz przygodę z Minecraft, możesz też od razu utworzyć pustą instancję z najnowszą wersją</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Nie udało się utworzyć ani instancji z wydaniem, ani instancji ze snapshotem, dlatego konfiguracja nie jest jeszcze zakończona.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>Nie udało się utworzyć instancji ze snapshotem, dlatego konfiguracja nie jest jeszcze zakończona.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>Nie udało się utworzyć instancji z wydaniem, dlatego konfiguracja nie jest jeszcze zakończona.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Pomiń i zakończ</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Ustawienia Javy</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher może znacznie uprościć konfigurację środowiska Java. Włącz opcję „Automatycznie instaluj środowisko Java”, aby nie instalować go ręcznie!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Uwaga: automatyczna instalacja Javy może być niedostępna na tej platformie. Zalecamy ręczną instalację Javy i wyłączenie opcji „Automatycznie instaluj środowisko Java”</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Witaj w kreatorze pierwszej konfiguracji!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher daje ogromne możliwości dostosowania, ale mnogość ustawień może przytłoczyć.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Ten kreator szybko przeprowadzi cię przez kilka ważnych ustawień — i od razu do gry!</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Opcje uruchamiania gry</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Oto kilka podstawowych opcji uruchamiania. Więcej opcji zmienisz później w Ustawieniach i w ustawieniach poszczególnych instancji.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Wybierz schemat kolorów</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Zgodnie z trybem ciemnym systemu</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Używa Latte, gdy system jest w trybie jasnym, a w przeciwnym razie Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher obsługuje kilka schematów kolorów. Wybierz ten, który pasuje do twojego stylu.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, krok %2 z %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Przechowywanie danych</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Wybierz, gdzie Pelmo Launcher ma przechowywać dane. Możesz to później zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dane launchera</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalacja Minecrafta</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancje i dane gry</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Utwórz instancję z najnowszym wydaniem</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Utwórz instancję z najnowszym snapshotem</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Tworzenie...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Wystąpił błąd</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Pierwsza konfiguracja</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Dostosuj Pelmo Launcher do swoich upodobań</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Zaczynajmy!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Dalej (schemat kolorów)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Dalej (dodaj konto)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Dalej (ustawienia Javy)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Dalej (opcje uruchamiania)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Dalej (import instancji)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (oficjalne konto)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (logowanie zewnętrzne)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Brak usługi uwierzytelniania (konto offline)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dane launchera</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalacja Minecrafta</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancje i dane gry</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: wybrany folder znajduje się wewnątrz obecnego albo go zawiera</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: wybrany folder pokrywa się z folderem innych danych gry</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Nie udało się zapisać lokalizacji danych: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Nie udało się przenieść „%1”: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Oczekiwanie na utworzenie nowej instancji…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Zamknij: %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Najnowsze wydanie</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Najnowszy snapshot</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Dane launchera</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalacja Minecrafta</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancje i dane gry</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>Folder %1, który wybrano do tego celu, nie istnieje. Jeśli znajduje się na dysku, który nie jest podłączony, podłącz dysk i uruchom launcher ponownie.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, wybrany do tego celu, jest plikiem, a nie folderem.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>Nie można użyć folderu %1 wybranego do tego celu: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Nie można utworzyć folderu: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Nie można zapisać nowego folderu: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Wybierz inny folder…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Utwórz go</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Przenoszenie danych do nowego folderu. Po zakończeniu launcher uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Przenoszenie danych do nowego folderu. Po zakończeniu launcher zostanie zamknięty.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Ostatnio grano: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Przetrwanie</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Kreatywny</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Przygodowy</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Oszustwa</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Nie można uruchomić Pelmo Launcher: nie udało się utworzyć folderu na pliki tymczasowe (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Właśnie teraz</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 godzinę temu</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2.%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nigdy nie grano</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Kategoria wersji</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Wydania</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Snapshoty</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Stare wersje</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Otwórz stronę wiki</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Pon</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Serwis uwierzytelniania: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Zaloguj się na konto Minecraft przez zewnętrzny serwer uwierzytelniania Yggdrasil — dla serwisów ze skórkami, własnych serwerów uwierzytelniania i innych nieoficjalnych systemów kont.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>To konto ma więcej niż jeden profil — wybierz te, które chcesz dodać</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Dodaj profile</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Nie udało się zapisać profili: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (dodano)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Adres serwera uwierzytelniania (główny adres API)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Zweryfikuj i dodaj profil</translation>
    </message>
</context>
</TS>
