<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher no es un producto oficial de Minecraft y no está aprobado por Mojang Studios ni asociado con ella. «Minecraft» es una marca comercial de Mojang AB. Todo uso de la marca Minecraft en este proyecto cumple las </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>directrices de marca y recursos</translation>
    </message>
    <message>
        <source>.</source>
        <translation> de Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © los desarrolladores de Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher no ha recibido un inicio de sesión válido. Cierra esta pestaña e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Puedes cerrar esta pestaña y volver a Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Termina de iniciar sesión en tu navegador: esta página cambiará cuando hayas terminado.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Esperando el inicio de sesión</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>Esta cuenta no tiene perfil de juego</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>El inicio de sesión con Microsoft no está configurado en esta compilación (no hay ID de aplicación)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Cambiar de cuenta</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Eliminar de Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (servicio de autenticación)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (Yggdrasil de terceros)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Sin servicio de autenticación (cuenta sin conexión)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Cambiar de cuenta</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>No se pudieron leer las cuentas guardadas en %1 (%2). El archivo se conservó como %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>No se pudieron leer las cuentas guardadas en %1 (%2) y el archivo no se pudo apartar (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>No se pudieron leer las cuentas guardadas en %1 (%2). El archivo es un enlace y se deja como está; no se guarda ninguna cuenta ahí hasta que se pueda leer.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>No se pudieron leer las cuentas guardadas en %1 (%2). La carpeta es un enlace al que no se puede llegar, como una unidad que no está conectada; se queda como está y no se guarda ninguna cuenta allí hasta que se pueda llegar a ella.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Detalles de la cuenta</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>No se ha podido eliminar la cuenta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Explorar contenido</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Nueva instancia</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Esta cuenta se usó %n vez el último año</numerusform>
            <numerusform>Esta cuenta se usó %n veces el último año</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Ya hay otra copia de Pelmo Launcher en ejecución con la carpeta de datos %1. Ciérrala antes de volver a iniciar el launcher.</translation>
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
        <translation>«%1» no se puede iniciar ni configurar: su instance.toml no se carga. %2 Abre su carpeta para reparar el archivo o elimina la instancia.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Al hacer clic en «Iniciar sesión» se abre tu navegador para iniciar sesión. También puedes </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>copiar el enlace</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> y pegarlo en el navegador. Para terminar de iniciar sesión en otro dispositivo, puedes </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>usar un código de dispositivo</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> en su lugar.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Enlace de inicio de sesión:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancelar inicio</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Elegir capa</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>No se ha podido cambiar la capa: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Sin capa</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Iniciar instancia</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Buscar en CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Buscar en Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Desactivado] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Problema de conexión (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Algo ha fallado en la conexión. Empieza de nuevo.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Ningún resultado coincide con el filtro actual</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Prueba a ajustar las palabras clave o los filtros y busca de nuevo</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Información del mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Información del paquete de recursos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Información del modpack</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>El modpack se ha guardado en %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Versiones siguientes</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Jugar a %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 en favoritos</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Mostrar %1 en la carpeta</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Abrir página web de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Cargador</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Buscar mods...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Buscar paquetes de recursos...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Buscar modpacks...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Aventura y RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Aventura y RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Ligeros</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Ligero</translation>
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
        <translation>Modpacks de FTB</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Utilidad y calidad de vida</translation>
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
        <translation>Armaduras, herramientas y armas</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Cosmético</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Biblioteca y API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Mapas e información</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Utilidades de servidor</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnología</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Generación de mundos</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Maldito</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoración</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economía</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipamiento</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Mecánicas de juego</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Minijuego</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Criaturas</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimización</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilidad</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animado</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Artesanal</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Jugabilidad</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Compatibilidad con mods</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Fotorrealista</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Semirrealista</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Temático</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Tradicional</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Dibujos animados</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Medieval</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Combate PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploración</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extragrande</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>Basado en mapas</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Multijugador</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Misiones</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Ciencia ficción</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Desafiante</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Combate</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Instalados</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Instancia sin nombre</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Elige primero una versión de Minecraft</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Haz clic para elegir una versión del cargador de mods</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Seleccionada %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Establecer imagen de fondo</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Usar también como fondo del launcher</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Ajustes de versión</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Cargador</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Versión del cargador</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creando...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Crear instancia</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>No se ha podido crear la instancia: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Elegir versión de Minecraft</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Elegir cargador de mods</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Crear nueva instancia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Ya no se impide que dos copias de Pelmo Launcher usen a la vez la carpeta de datos %1: su archivo de bloqueo %2 no se puede usar (%3), ni tampoco su sustituto %4 (%5).</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Confirmar restablecimiento</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>No se ha podido abrir nada: %1 no está instalado.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>No se ha podido abrir nada: %1 ha informado de un error.</translation>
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
        <translation>Abre una página web en cualquier dispositivo — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, introduce el código de dispositivo de abajo e inicia sesión. Caduca en %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haz clic aquí</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation> para iniciar sesión con tu navegador en su lugar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Para iniciar el juego, debes haber añadido al menos una cuenta</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Para iniciar el juego, debes haber añadido al menos una cuenta de Microsoft</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>No se ha podido actualizar la cuenta. Comprueba tu conexión de red e inténtalo de nuevo, o vuelve a iniciar sesión en la cuenta</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>No se ha encontrado ningún runtime de Java adecuado</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Puedes establecer uno manualmente en los ajustes de la instancia</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>¿Eliminar la partida guardada «%1»?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>La carpeta de la partida se eliminará para siempre: es tu última oportunidad de cambiar de opinión</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Espera un momento...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>¿Eliminar la cuenta «%1»?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Se eliminarán las credenciales guardadas localmente. La cuenta en sí no se ve afectada</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Espera un momento…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>La tarea en curso se cancelará. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Es tu última oportunidad de cambiar de opinión</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>¡Déjame salir!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>El launcher debe reiniciarse para usar la nueva ubicación de almacenamiento.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>El archivo se eliminará para siempre: es tu última oportunidad de cambiar de opinión</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>No se ha podido eliminar: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>El launcher debe reiniciarse para usar la nueva ubicación de almacenamiento %1.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Descargar la extensión Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>La extensión Pelmo Ravlet está basada en EasyTier e implementa el protocolo Scaffolding, así que funciona junto con muchos otros launchers, incluido HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet solo usa conexiones P2P. Una vez creado el grupo, sus miembros se conectan directamente entre sí; ningún servidor de terceros retransmite tu tráfico. Lo bien que funcione depende de las condiciones de red de todos los participantes.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Ten en cuenta que debes cumplir estrictamente todas las leyes y normativas de tu país y región durante toda la sesión multijugador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Los grupos no están disponibles en esta compilación</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Detener descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>El servidor respondió con un error.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Falló una descarga.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Todavía hay otra instalación o inicio en curso.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>No se pudo leer o escribir un archivo.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>No se encontró un runtime de Java adecuado.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>No se pudo instalar el cargador de mods.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Los archivos de la instancia están dañados o incompletos.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>La instancia ya no existe.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>No se pudo renovar el inicio de sesión de la cuenta.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Se canceló el inicio.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>No se pudo dibujar el mapa del mundo.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>Se rechazó el inicio de sesión.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>El código de inicio de sesión ha caducado o no es válido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Este perfil ya no está disponible.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Ninguna versión de este proyecto es compatible con la instancia.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>No se ha podido leer este archivo.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>No se pudo leer o escribir el archivo de cuentas guardadas.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Una dirección web no es válida.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>Se canceló la solicitud.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>No se encontró este proyecto.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>No se pudo descomprimir un archivo comprimido.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Esta versión del juego no está en la lista de versiones.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>No se pudo instalar el juego.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>La instalación se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>No se pudo iniciar el juego.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>El inicio se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Todavía hay otro inicio de sesión en curso.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>El inicio de sesión se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Esta cuenta ya no existe.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>No se pudo cargar la extensión Pelmo Ravlet.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>La extensión Pelmo Ravlet informó de un error.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>El servidor ha dejado de responder.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>El servidor tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>Se cortó la conexión con el servidor.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Ajustes de la instancia</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Paquetes de recursos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Información del mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Información del paquete de recursos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Información del modpack</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Detalles de la cuenta</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijugador</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Salir del grupo</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Envía el código de invitación de abajo a tus amigos y recuérdales que lo introduzcan en el launcher para unirse al grupo.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Código de invitación (haz clic para copiar)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Cerrar conexión</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Instalado: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Última partida: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Todas las instancias</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Reparar el juego e iniciar</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>¡ninguna instancia seleccionada!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Versión de Minecraft</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Paquetes de recursos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Más opciones de inicio</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Abrir carpeta de la instancia</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Eliminar instancia</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Ajustes de la instancia</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>No hay instancias que coincidan</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Considera crear una nueva instancia</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sin agrupar</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Cargador</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>La instancia se elimina para siempre; no va a la papelera.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Los datos del juego van a la papelera, desde donde se pueden restaurar.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>No hay papelera para esta carpeta: los datos del juego se eliminan para siempre.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>El launcher se cerró antes de restablecer por completo esta instancia; queda parte de sus datos de juego. Confirma para terminar el restablecimiento.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>El launcher se cerró antes de eliminar por completo esta instancia; queda una parte. Confirma para terminar la eliminación.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Moviendo %1 a la papelera (%2 de %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Eliminando %1 (%2 de %3). Entradas eliminadas hasta ahora: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Se deja intacto, porque hay otro disco o montaje: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Enlaces eliminados, lo que señalan se conserva: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>No terminó (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Entradas movidas a la papelera: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Entradas eliminadas: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Aún en la carpeta: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>La instancia %1 se eliminó para siempre.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Los datos del juego de %1 se movieron a la papelera.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Los datos del juego de %1 se eliminaron para siempre.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Deteniendo en la siguiente entrada…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Eliminado en parte: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>La instancia %1 era un enlace a una carpeta en otro lugar: solo se eliminó el enlace, y los archivos a los que señala se conservan.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Tiempo de juego: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>¿Seguro que quieres eliminar esta instancia? Las partidas guardadas, paquetes de recursos, mods y demás archivos que contiene se perderán para siempre (¡de verdad, para siempre!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>El launcher se cerró justo cuando iba a restablecer esta instancia; no se quitó nada. Confirma para restablecerla.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>El launcher se cerró justo cuando iba a eliminar esta instancia; no se quitó nada. Confirma para eliminarla.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>El launcher no puede dejar constancia de esto en su carpeta de datos (%1): si se interrumpe, el próximo inicio no lo sabrá. Confirma para continuar de todos modos.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Ajustes de la instancia</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>No se han podido guardar los ajustes de la instancia %1 (%2). Tus cambios se conservan y el launcher lo volverá a intentar.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Introduce el código de invitación que te ha enviado tu amigo para conectarte</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Formato del código de invitación: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código de invitación</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>No se ha detectado ningún runtime de Java instalado</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>Si activas «Instalar automáticamente el runtime de Java», Pelmo Launcher descargará automáticamente el Java necesario desde los servidores de Mojang</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Error en la búsqueda</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Buscando runtimes de Java instalados</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Intentando unirse al grupo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Inicia el juego, abre una partida de un jugador, pulsa ESC y elige «Abrir en LAN».</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>El código de invitación aparecerá cuando se encuentre un mundo de Minecraft.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Buscando mundos LAN...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Servicio de autenticación</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Preparando la descarga</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Actualizando la cuenta</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Verificando los archivos del juego</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Descargando archivos del juego %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Comprobando el runtime de Java</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Descargando Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Descargando el instalador de %1</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Descargando dependencias</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Ejecutando el instalador de %1: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Preparando el inicio</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Generando el script de inicio</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Esperando a que se inicie el proceso del juego</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Juego iniciado</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Busca o escribe un comando…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Error al iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Preparando el inicio de sesión</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Solicitando un código de dispositivo</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Obteniendo el token de acceso</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Iniciando sesión en Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Verificando XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Obteniendo el token de acceso de Minecraft</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Obteniendo el perfil de juego</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Guardando la cuenta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>No hay versiones de este cargador para esta versión de Minecraft</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>Considera descargar algunos mods de Internet</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Ocultar ventana (la conexión sigue abierta)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Descargando la extensión Pelmo Ravlet</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Preparando la descarga de la extensión Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>No se ha podido descargar la extensión Pelmo Ravlet</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijugador</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Sin música</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Abrir carpeta de música</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Sin iniciar sesión</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Ninguna cuenta seleccionada</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>No hay capas disponibles</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Aún no hay lanzamientos</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancelar inicio</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Inicia sesión sin ningún servicio de autenticación. Las skins no suelen verse en multijugador, y los servidores con online-mode activado no te dejarán entrar.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Activar ajustes avanzados</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>El UUID introducido no es válido</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>El identificador único de un jugador de Minecraft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Crear perfil sin conexión</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>No se ha podido guardar el perfil: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Opciones de inicio</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Cerrar el launcher tras iniciar el juego</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>El launcher no intentará verificar ni reparar los archivos del juego antes de iniciarlo</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Establecer imagen de fondo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Oscurecimiento de la imagen de fondo</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Usar también como fondo del launcher</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Seleccionada %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Activar ajustes específicos de la instancia</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Tamaño inicial de la ventana del juego</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Omitir la comprobación de archivos del juego</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Asignar memoria automáticamente</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Asignación manual de memoria</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Establece manualmente el tamaño máximo del heap de Java. Se aplica cuando la asignación automática está desactivada</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Opciones de inicio avanzadas</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Recolector de basura de Java</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Argumentos adicionales de la JVM</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Se añaden tras los argumentos predeterminados de la JVM</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Argumentos adicionales del juego</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Argumentos adicionales para el juego</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Classpaths adicionales</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Separados por punto y coma en Windows y por dos puntos en otros sistemas</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Ejecutar antes del inicio</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Se añade antes del comando de inicio</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Comando envoltorio</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Se añade al principio del comando de inicio</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Ejecutar después del inicio</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Se añade al final del script de inicio</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ignorar certificados de Minecraft no válidos</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Añade -Dfml.ignoreInvalidMinecraftCertificates=true a los argumentos de la JVM</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Ignorar discrepancias de parches</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Añade -Dfml.ignorePatchDiscrepancies=true a los argumentos de la JVM</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Eliminar instancia</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Al eliminar esta instancia se perderán para siempre todas las partidas guardadas, paquetes de recursos y demás datos del juego</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de actualizaciones</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Almacenamiento de datos</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Gestionar los runtimes de Java instalados</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Al desactivar una instalación de Java, se impide que el launcher la use para iniciar el juego</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Seguir el sistema</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Datos del launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalación de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancias y datos del juego</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Paralaje del fondo</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Seguir el modo oscuro del sistema</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Usa Latte cuando el sistema está en modo claro y Mocha en caso contrario</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Imagen de fondo personalizada</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Elige una imagen como fondo del launcher. Los fondos de las instancias tienen prioridad</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Movimiento de cámara del fondo 3D</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Si se desactiva, la cámara deja de avanzar y el fondo deja de actualizarse tras renderizarse, lo que elimina por completo su consumo de recursos</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Si se desactiva, el fondo deja de moverse con el ratón</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Activar música de fondo</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Reproduce música de fondo en el launcher.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Reanudar al iniciar</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Reanuda la última pista donde se quedó al iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Visualizador de audio</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Muestra una visualización de audio en la parte inferior de la página de juego.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Pausar al iniciar el juego</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Pausa automáticamente la música de fondo cuando el juego termina de iniciarse.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Abrir carpeta de música</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Coloca en esta carpeta la música que quieras reproducir.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volumen general</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Volumen general (ventana inactiva)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Conexiones máximas</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Limita el número de conexiones simultáneas a los servidores. Solo se aplica a las descargas durante la instalación. ¡Un valor demasiado alto puede reducir la velocidad!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Velocidad máxima de descarga (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Limita la velocidad de descarga. Solo se aplica a las descargas durante la instalación. Debe ser mayor que 1024 para surtir efecto. 0 para desactivar</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Servidores espejo</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Descargar los archivos del juego desde fuentes alternativas</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Usar el proxy del sistema (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Por ahora solo se admite el proxy mediante variables de entorno</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Aviso de nuevas versiones</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Muestra un aviso cuando se publica una nueva versión de Minecraft</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Aviso de nuevas snapshots</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Muestra un aviso cuando se publica una nueva snapshot de Minecraft</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Cambiar automáticamente el idioma del juego</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Pone el juego en el idioma del launcher al iniciarlo por primera vez</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Modo de alto contraste</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Activa el modo de alto contraste para el tema actual (si está disponible)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Abre una issue en GitHub. Recuerda adjuntar los registros del launcher al informar de errores</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Ver el código fuente</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Ver el código fuente del launcher en GitHub</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Ver los registros del launcher</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Abre la carpeta de registros del launcher. Adjunta los registros al informar de problemas</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>El estilo de interacción de Pelmo Launcher está inspirado en %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Los cuatro esquemas de colores integrados de Pelmo Launcher proceden de Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI replica las descargas de Minecraft; puede añadirse a las listas de servidores espejo de config.toml para acelerar la descarga de algunos recursos de Minecraft</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Instalar automáticamente el runtime de Java</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Descarga e instala automáticamente las actualizaciones disponibles</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Las actualizaciones las proporciona tu gestor de paquetes</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Controla con qué frecuencia recibe actualizaciones el launcher</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Abrir el asistente de configuración</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>El asistente de configuración te guía por los ajustes básicos del launcher</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Si está activado, el launcher descargará automáticamente el runtime de Java adecuado antes de iniciar. Si está desactivado, solo se usará el Java instalado en el sistema</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Limita el número de conexiones simultáneas a los servidores. Solo se aplica a las descargas durante la instalación. ¡Un valor demasiado alto puede reducir la velocidad! Se hacen %1 descargas a la vez.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Restablecer instancia</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Al restablecer esta instancia se perderán todas las partidas guardadas, paquetes de recursos y demás datos del juego. Solo se conservará la configuración de la instancia</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar: %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Reducir: %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Ancho de la ventana</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Alto de la ventana</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Cerrar %1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instancias</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de búsqueda</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Iniciar instancia</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Crear instancia</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Añadir perfil de juego</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Buscar en Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Buscar en CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Paquete de recursos</translation>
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
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Elige una instancia para iniciar…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Buscar en CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Buscar en Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Buscar comandos o instancias…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Escribe palabras clave para buscar en CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Escribe palabras clave para buscar en Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>La búsqueda ha fallado, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>No hay resultados</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>«%1» no es una imagen que el launcher pueda leer, así que la imagen de fondo no ha cambiado.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>«%1» está dañada, incompleta o es demasiado grande para mostrarla, así que la imagen de fondo no ha cambiado.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>No se pudo copiar «%1» (%2), así que la imagen de fondo no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Esperando a que se unan otros jugadores...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Aquí no hay nada</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>inició</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Paquetes de recursos</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Considera descargar algunos paquetes de recursos de Internet</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>El funcionamiento del multijugador depende de tu entorno de red y del de los demás participantes. Si falla, intenta mejorar tu tipo de NAT o conéctate a una red con IPv6 para tener más posibilidades de éxito.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Crear un grupo</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Crea un grupo y obtén un código de invitación</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Unirse a un grupo</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Únete con un código de invitación y entra en el mundo</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet: multijugador entre redes LAN</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Tu entorno de red: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Ningún resultado coincide con el filtro actual</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Considera iniciar el juego y crear algunas partidas</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>No hay capturas de pantalla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Captura anterior</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Captura siguiente</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Cerrar %1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>La nueva carpeta está dentro de la actual o la contiene</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>No se puede escribir en la nueva carpeta</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>La nueva carpeta no tiene suficiente espacio libre</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>La nueva carpeta ya contiene un elemento con el mismo nombre</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>No se han podido mover los datos: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>No se pueden mover los datos mientras se ejecuta un juego o una instalación</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>No se han podido guardar los ajustes: %1 Tus cambios se conservan y el launcher lo volverá a intentar.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>No se ha podido leer el archivo de ajustes (%1). Se ha guardado como %2 y el launcher se inicia con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>No se ha podido leer el archivo de ajustes %1 (%2). El launcher usa los ajustes predeterminados en esta ejecución y deja el archivo tal como está.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>No se ha podido leer el archivo de ubicaciones de almacenamiento (%1). Se ha guardado como %2; el launcher usa sus carpetas predeterminadas hasta que elijas otras.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>No se ha podido leer el archivo de ubicaciones de almacenamiento (%1) ni apartarlo (%2). El launcher usa sus carpetas predeterminadas y no sobrescribe el archivo.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>No se pudo leer el traslado aplazado desde %1 (%2). El archivo se guardó como %3; vuelve a elegir la carpeta para trasladarla.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>No se pudo leer el traslado aplazado desde %1 (%2) ni apartar el archivo (%3). El archivo se deja como está.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Se interrumpió el traslado de los datos a %1. Ya se ha completado.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Se interrumpió el traslado de los datos a %1. Los datos vuelven a estar en %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Se interrumpió un traslado de los datos y no se ha podido completar ni deshacer: %1. No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Se deja en el lugar anterior, porque hay otro disco o montaje: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>¡Cuenta añadida!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>El siguiente perfil se ha establecido como predeterminado. El launcher usará este perfil para iniciar sesión en el juego cuando una instancia no tenga un perfil asignado</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Importar instancias</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Importa instancias que ya hayas usado en otros launchers para empezar rápido</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Si eres nuevo en Minecraft, también puedes crear directamente una instancia vacía con la última versión</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>No se pudo crear ni la instancia de la versión estable ni la de la snapshot, así que la configuración inicial aún no ha terminado.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>No se pudo crear la instancia de la snapshot, así que la configuración inicial aún no ha terminado.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>No se pudo crear la instancia de la versión estable, así que la configuración inicial aún no ha terminado.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Omitir y finalizar</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Ajustes de Java</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher puede simplificar mucho la configuración de Java. ¡Activa «Instalar automáticamente el runtime de Java» para no tener que instalarlo a mano!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Nota: es posible que la instalación automática de Java no esté disponible en la plataforma actual. Se recomienda instalar Java manualmente y desactivar «Instalar automáticamente el runtime de Java»</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>¡Bienvenido al asistente de configuración inicial!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher es muy personalizable, pero tantos ajustes pueden resultar abrumadores.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Este asistente te guiará rápidamente por algunos ajustes importantes para que puedas empezar a jugar enseguida.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Opciones de inicio del juego</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Estas son algunas opciones de inicio básicas. Puedes cambiar más opciones más adelante en Ajustes y en los ajustes de cada instancia.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Elige un esquema de colores</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Seguir el modo oscuro del sistema</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Usa Latte cuando el sistema está en modo claro y Mocha en caso contrario</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher admite varios esquemas de colores. Elige el que mejor vaya con tu estilo.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, paso %2 de %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Almacenamiento de datos</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Elige dónde guarda Pelmo Launcher sus datos. Puedes cambiarlo más tarde en los ajustes.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Datos del launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalación de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancias y datos del juego</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Crear instancia con la última versión estable</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Crear instancia con la última snapshot</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creando...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Personaliza Pelmo Launcher a tu gusto</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>¡Empecemos!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Siguiente (esquema de colores)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Siguiente (añadir cuenta)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Siguiente (ajustes de Java)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Siguiente (opciones de inicio)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Siguiente (importar instancias)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (cuenta oficial)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (inicio de sesión externo)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Sin servicio de autenticación (cuenta sin conexión)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Datos del launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalación de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancias y datos del juego</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: la carpeta elegida está dentro de la actual o la contiene</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: la carpeta elegida se solapa con la carpeta de otros datos del juego</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>No se han podido guardar las ubicaciones de almacenamiento: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>No se ha podido mover «%1»: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Esperando a que se cree la nueva instancia…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Cerrar %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Última versión estable</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Última snapshot</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Datos del launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalación de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instancias y datos del juego</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>La carpeta %1 que elegiste para esto no existe. Si está en una unidad que no está conectada, conecta la unidad y vuelve a iniciar el launcher.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, que elegiste para esto, es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>La carpeta %1 que elegiste para esto no se puede usar: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>No se ha podido crear la carpeta: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>No se ha podido guardar la nueva carpeta: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Crearla</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Moviendo los datos a la nueva carpeta. El launcher se reiniciará al terminar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Moviendo los datos a la nueva carpeta. El launcher se cerrará cuando termine.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Última partida: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Supervivencia</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Creativo</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Trucos</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher no puede iniciarse: no pudo crear una carpeta para sus archivos temporales (%1).</translation>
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
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Justo ahora</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nunca jugado</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2/%1/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Categoría de versión</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Versiones estables</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Versiones antiguas</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Abrir página de la wiki</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Servicio de autenticación: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Inicia sesión en una cuenta de Minecraft a través de un servidor de autenticación Yggdrasil de terceros: para webs de skins, servidores de autenticación propios y otros sistemas de cuentas no oficiales.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>Esta cuenta tiene más de un perfil: elige los que quieras añadir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Añadir perfiles</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>No se han podido guardar los perfiles: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (añadido)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Espera, por favor</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Dirección del servidor de autenticación (raíz de la API)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Verificar y añadir perfil</translation>
    </message>
</context>
</TS>
