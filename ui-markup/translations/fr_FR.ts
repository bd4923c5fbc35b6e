<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher n&apos;est pas un produit officiel de Minecraft et n&apos;est ni approuvé par Mojang Studios ni associé à celui-ci. « Minecraft » est une marque de Mojang AB. Toute utilisation de la marque Minecraft dans ce projet respecte les </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>directives relatives à la marque et aux ressources</translation>
    </message>
    <message>
        <source>.</source>
        <translation> de Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © les développeurs de Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher n&apos;a pas reçu de connexion valide. Fermez cet onglet et réessayez.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Vous pouvez fermer cet onglet et revenir à Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Terminez la connexion dans votre navigateur — cette page changera une fois l&apos;opération terminée.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>En attente de la connexion</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>Ce compte n&apos;a pas de profil de jeu</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>La connexion Microsoft n&apos;est pas configurée dans cette version (aucun identifiant d&apos;application)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Changer de compte</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Supprimer de Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (service d&apos;authentification)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (Yggdrasil tiers)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Aucun service d&apos;authentification (compte hors ligne)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Changer de compte</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>Les comptes enregistrés dans %1 n&apos;ont pas pu être lus (%2). Le fichier a été conservé sous %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>Les comptes enregistrés dans %1 n&apos;ont pas pu être lus (%2) et le fichier n&apos;a pas pu être mis de côté (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>Les comptes enregistrés dans %1 n&apos;ont pas pu être lus (%2). Le fichier est un lien et reste tel quel ; aucun compte n&apos;y est enregistré tant qu&apos;il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>Les comptes enregistrés dans %1 n&apos;ont pas pu être lus (%2). Le dossier est un lien inaccessible, comme un disque qui n&apos;est pas branché ; il reste tel quel et aucun compte n&apos;y est enregistré tant qu&apos;il n&apos;est pas accessible.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Détails du compte</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>Impossible de supprimer le compte « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Parcourir le contenu</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Nouvelle instance</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Ce compte a été utilisé %n fois cette année</numerusform>
            <numerusform>Ce compte a été utilisé %n fois cette année</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Une autre copie de Pelmo Launcher est en cours d&apos;exécution avec le dossier de données %1. Fermez-la avant de relancer le lanceur.</translation>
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
        <translation>« %1 » ne peut être ni lancée ni configurée : son fichier instance.toml ne se charge pas. %2 Ouvrez son dossier pour réparer le fichier, ou supprimez l’instance.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Cliquer sur « Se connecter » ouvre votre navigateur pour vous connecter. Vous pouvez aussi </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>copier le lien</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> et le coller dans le navigateur. Pour terminer la connexion sur un autre appareil, vous pouvez plutôt </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>utiliser un code d&apos;appareil</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Lien de connexion :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Annuler le lancement</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Choisir la cape</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Impossible de changer la cape : %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Aucune cape</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Lancer une instance</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Rechercher sur CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Rechercher sur Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Lancer</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Désactivé] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Problème de connexion (%1) : %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Un problème est survenu avec la connexion. Veuillez recommencer.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Aucun résultat ne correspond au filtre actuel</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Essayez d&apos;ajuster les mots-clés ou les filtres, puis relancez la recherche</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Infos du mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Infos du pack de ressources</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Infos du modpack</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Le modpack a été enregistré dans %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Versions précédentes</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Versions suivantes</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Jouer à %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 dans les favoris</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Afficher %1 dans le dossier</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Ouvrir la page web de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Rechercher des mods...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Rechercher des packs de ressources...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Rechercher des modpacks...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Aventure &amp; RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Aventure &amp; RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Léger</translation>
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
        <translation>Modpacks FTB</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Utilitaires &amp; confort de jeu</translation>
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
        <translation>Armures, outils &amp; armes</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Corrections de bugs</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Cosmétique</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Bibliothèque &amp; API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Cartes &amp; infos</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Utilitaires serveur</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Génération de monde</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventure</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Maudit</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Décoration</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Économie</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Mécaniques de jeu</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Mini-jeu</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Créatures</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitaire</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animé</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Fait main</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Compatibilité mods</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Photoréaliste</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Semi-réaliste</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Thématique</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Traditionnel</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Cartoon</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Médiéval</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Pixel art</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Combat PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploration</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horreur</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>Basé sur une carte</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Multijoueur</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Quêtes</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Science-fiction</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Installés</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Copié !</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Instance sans nom</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Choisissez d&apos;abord une version de Minecraft</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Cliquez pour choisir une version du loader</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Version sélectionnée : %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Définir l&apos;image de fond</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Utiliser aussi comme fond du lanceur</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Paramètres de version</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Version du loader</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Création...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Créer une instance</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Impossible de créer l&apos;instance : %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Choisir la version de Minecraft</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Choisir le loader</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Créer une nouvelle instance</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Rien n&apos;empêche plus deux copies de Pelmo Launcher d&apos;utiliser en même temps le dossier de données %1 : son fichier de verrou %2 est inutilisable (%3), et son remplaçant %4 aussi (%5).</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Confirmer la réinitialisation</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Rien n’a pu être ouvert : %1 n’est pas installé.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Rien n’a pu être ouvert : %1 a signalé une erreur.</translation>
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
        <translation>Ouvrez une page web sur n&apos;importe quel appareil — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, saisissez le code d&apos;appareil ci-dessous et connectez-vous. Il expire dans %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation> pour vous connecter plutôt avec votre navigateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Pour lancer le jeu, vous devez avoir ajouté au moins un compte</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Pour lancer le jeu, vous devez avoir ajouté au moins un compte Microsoft</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Impossible d&apos;actualiser le compte. Vérifiez votre connexion réseau et réessayez, ou reconnectez-vous au compte</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Aucun runtime Java adapté n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Vous pouvez en définir un manuellement dans les paramètres de l&apos;instance</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Supprimer la sauvegarde « %1 » ?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>Le dossier de la sauvegarde sera supprimé définitivement : c&apos;est votre dernière chance de changer d&apos;avis</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Attendez...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Supprimer le compte « %1 » ?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Les identifiants enregistrés localement seront supprimés. Le compte lui-même n&apos;est pas affecté</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Attendez…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>La tâche en cours sera interrompue. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>C&apos;est votre dernière chance de changer d&apos;avis</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Laissez-moi sortir !</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>Le lanceur doit redémarrer avant d&apos;utiliser le nouvel emplacement de stockage.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>Le fichier sera supprimé définitivement : c&apos;est votre dernière chance de changer d&apos;avis</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Impossible de supprimer : %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>Le lanceur doit redémarrer avant d&apos;utiliser le nouvel emplacement de stockage %1.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Télécharger l&apos;extension Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>L&apos;extension Pelmo Ravlet repose sur EasyTier et implémente le protocole Scaffolding : elle fonctionne donc avec de nombreux autres lanceurs, dont HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet utilise uniquement des connexions P2P. Une fois le groupe créé, ses membres se connectent directement entre eux ; aucun serveur tiers ne relaie votre trafic. La qualité de la connexion dépend des conditions réseau de chaque participant.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Veuillez noter que vous devez respecter strictement toutes les lois et réglementations de votre pays et de votre région pendant toute la session multijoueur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Les groupes ne sont pas disponibles dans cette version</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Impossible de joindre le serveur.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Le serveur a répondu par une erreur.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>La réponse du serveur est illisible.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Un téléchargement a échoué.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Une autre installation ou un autre lancement est encore en cours.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Un fichier n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Aucun runtime Java adapté n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Le loader n&apos;a pas pu être installé.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Les fichiers de l&apos;instance sont endommagés ou incomplets.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>L&apos;instance n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>La connexion du compte n&apos;a pas pu être renouvelée.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Le lancement a été annulé.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>La carte du monde n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Une erreur s&apos;est produite.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>La connexion a été refusée.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>Le code de connexion a expiré ou n&apos;est pas valide. Réessayez.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Ce profil n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Aucune version de ce projet ne convient à l&apos;instance.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Ce fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Le fichier des comptes enregistrés n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Une adresse web n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Ce projet est introuvable.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Une archive n&apos;a pas pu être décompressée.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Cette version du jeu ne figure pas dans la liste des versions.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Le jeu n&apos;a pas pu être installé.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>L&apos;installation s&apos;est arrêtée avant la fin.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Le jeu n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>Le lancement s&apos;est arrêté avant la fin.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Une autre connexion est encore en cours.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>La connexion s&apos;est arrêtée avant la fin.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Ce compte n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>L&apos;extension Pelmo Ravlet n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>L&apos;extension Pelmo Ravlet a signalé une erreur.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Le serveur a cessé de répondre.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>La connexion au serveur a été coupée.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Paramètres de l&apos;instance</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Packs de ressources</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Infos du mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Infos du pack de ressources</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Infos du modpack</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Détails du compte</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijoueur</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Quitter le groupe</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Envoyez le code d&apos;invitation ci-dessous à vos amis et rappelez-leur de le saisir dans le lanceur pour rejoindre le groupe.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Code d&apos;invitation (cliquez pour copier)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Fermer la connexion</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Installé : %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Dernière partie : </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Toutes les instances</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Réparer le jeu et lancer</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>aucune instance sélectionnée !</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Version de Minecraft</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Packs de ressources</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Plus d&apos;options de lancement</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Ouvrir le dossier de l&apos;instance</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Supprimer l&apos;instance</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Paramètres de l&apos;instance</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Aucune instance correspondante</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Pensez à créer une nouvelle instance</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non groupé</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>L’instance est supprimée définitivement ; elle ne va pas dans la corbeille.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Les données de jeu vont dans la corbeille, d’où elles peuvent être restaurées.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>Ce dossier n’a pas de corbeille : les données de jeu sont supprimées définitivement.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>Le lanceur s’est arrêté avant que cette instance soit entièrement réinitialisée ; une partie de ses données de jeu reste. Confirmez pour terminer la réinitialisation.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>Le lanceur s’est arrêté avant que cette instance soit entièrement supprimée ; une partie reste. Confirmez pour terminer la suppression.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Déplacement de %1 vers la corbeille (%2 sur %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Suppression de %1 (%2 sur %3). Entrées supprimées jusqu’ici : %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Laissé intact, car un autre disque ou un montage s’y trouve : %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Liens supprimés, leurs cibles sont conservées : %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Ce n’est pas allé jusqu’au bout (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Entrées déplacées vers la corbeille : %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Entrées supprimées : %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Encore dans le dossier : %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>L’instance %1 a été supprimée définitivement.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Les données de jeu de %1 ont été déplacées vers la corbeille.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Les données de jeu de %1 ont été supprimées définitivement.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Arrêt à la prochaine entrée…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Supprimé en partie : %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>L’instance %1 était un lien vers un dossier situé ailleurs : seul le lien a été supprimé, les fichiers vers lesquels il pointe sont conservés.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Temps de jeu : </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Voulez-vous vraiment supprimer cette instance ? Les sauvegardes, packs de ressources, mods et autres fichiers qu&apos;elle contient seront définitivement perdus (vraiment pour toujours !)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>Le lanceur s’est arrêté alors qu’il allait réinitialiser cette instance ; rien n’a été retiré. Confirmez pour la réinitialiser.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>Le lanceur s’est arrêté alors qu’il allait supprimer cette instance ; rien n’a été retiré. Confirmez pour la supprimer.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>Le lanceur ne peut pas en garder trace dans son dossier de données (%1) : si l’opération est interrompue, le prochain démarrage ne le saura pas. Confirmez pour continuer malgré tout.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Paramètres de l&apos;instance</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>Les paramètres de l&apos;instance %1 n&apos;ont pas pu être enregistrés (%2). Vos modifications sont conservées et le lanceur réessaiera.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Copié !</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Saisissez le code d&apos;invitation que votre ami vous a envoyé pour vous connecter</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Format du code d&apos;invitation : U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Code d&apos;invitation</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Aucun runtime Java installé détecté</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>Après avoir activé « Installer automatiquement le runtime Java », Pelmo Launcher téléchargera automatiquement le Java nécessaire depuis les serveurs de Mojang</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Recherche des runtimes Java installés</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Tentative de connexion au groupe...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Lancez le jeu, ouvrez une sauvegarde solo, appuyez sur Échap puis choisissez « Ouvrir au LAN ».</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Le code d&apos;invitation apparaît dès qu&apos;un monde Minecraft a été trouvé.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Recherche de mondes LAN...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Service d&apos;authentification</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Préparation du téléchargement</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Actualisation du compte</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Vérification des fichiers du jeu</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Téléchargement des fichiers du jeu %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Vérification du runtime Java</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Téléchargement de Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Téléchargement de l&apos;installateur %1</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Téléchargement des dépendances</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Exécution de l&apos;installateur %1 : %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Préparation du lancement</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Génération du script de lancement</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>En attente du démarrage du processus du jeu</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Jeu lancé</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Rechercher ou saisir une commande…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Échec de la connexion : %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Préparation de la connexion</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Demande d&apos;un code d&apos;appareil</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Obtention du jeton d&apos;accès</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Connexion à Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Vérification XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Obtention du jeton d&apos;accès Minecraft</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Récupération du profil de jeu</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Enregistrement du compte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>Aucune version de ce loader pour cette version de Minecraft</translation>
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
        <translation>Pensez à télécharger des mods depuis Internet</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Masquer la fenêtre (la connexion reste ouverte)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Téléchargement de l&apos;extension Pelmo Ravlet</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Préparation du téléchargement de l&apos;extension Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Impossible de télécharger l&apos;extension Pelmo Ravlet</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijoueur</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Ouvrir le dossier de musique</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Aucun compte sélectionné</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Aucune cape disponible</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Aucun lancement enregistré</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Annuler le lancement</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Connexion sans service d&apos;authentification. Les skins sont généralement invisibles en multijoueur, et les serveurs avec online-mode activé ne vous laisseront pas entrer.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Activer les paramètres avancés</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>L&apos;UUID saisi n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>L&apos;identifiant unique d&apos;un joueur Minecraft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Créer un profil hors ligne</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer le profil : %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Options de lancement</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Quitter le lanceur après le lancement du jeu</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Le lanceur ne cherchera pas à vérifier ni à réparer les fichiers du jeu avant le lancement</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Définir l&apos;image de fond</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Assombrissement de l&apos;image de fond</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Utiliser aussi comme fond du lanceur</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Version sélectionnée : %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Activer les paramètres propres à l&apos;instance</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Taille initiale de la fenêtre du jeu</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Ignorer la vérification des fichiers du jeu</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Allouer la mémoire automatiquement</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Allocation manuelle de la mémoire</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Définit manuellement la taille maximale du tas Java. S&apos;applique quand l&apos;allocation automatique est désactivée</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Options de lancement avancées</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Ramasse-miettes Java</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Arguments JVM supplémentaires</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Ajoutés après les arguments JVM par défaut</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Arguments de jeu supplémentaires</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Arguments supplémentaires pour le jeu</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Classpaths supplémentaires</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Séparés par des points-virgules sous Windows et par des deux-points sur les autres systèmes</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Exécuter avant le lancement</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Ajouté avant la commande de lancement</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Commande d&apos;encapsulation</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Ajoutée au début de la commande de lancement</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Exécuter après le lancement</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Ajouté à la fin du script de lancement</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ignorer les certificats Minecraft invalides</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Ajoute -Dfml.ignoreInvalidMinecraftCertificates=true aux arguments JVM</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Ignorer les divergences de patch</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Ajoute -Dfml.ignorePatchDiscrepancies=true aux arguments JVM</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Supprimer l&apos;instance</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Supprimer cette instance effacera définitivement toutes les sauvegardes, packs de ressources et autres données de jeu</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Stockage des données</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Gérer les runtimes Java installés</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Désactiver une installation de Java empêche le lanceur de l&apos;utiliser pour lancer le jeu</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Données du lanceur</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Installation de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances et données de jeu</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Parallaxe de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Suivre le mode sombre du système</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Utilise Latte quand le système est en mode clair, sinon Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Image de fond personnalisée</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Choisissez une image comme fond du lanceur. Les fonds des instances sont prioritaires</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Mouvement de caméra de l&apos;arrière-plan 3D</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Une fois désactivé, la caméra cesse d&apos;avancer et l&apos;arrière-plan n&apos;est plus mis à jour après le rendu, ce qui supprime toute charge liée à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Une fois désactivé, l&apos;arrière-plan ne suit plus la souris</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Activer la musique de fond</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Joue une musique de fond dans le lanceur.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Reprendre au démarrage</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Reprend le dernier morceau là où il s&apos;était arrêté au démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Visualiseur audio</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Affiche une visualisation audio en bas de la page de jeu.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Mettre en pause au lancement du jeu</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Met automatiquement la musique de fond en pause une fois le jeu lancé.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Ouvrir le dossier de musique</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Placez dans ce dossier la musique que vous voulez écouter.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volume principal</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Volume principal (fenêtre inactive)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connexions maximales</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Limite le nombre de connexions simultanées aux serveurs. Ne s&apos;applique qu&apos;aux téléchargements pendant l&apos;installation. Une valeur trop élevée peut réduire la vitesse !</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Vitesse de téléchargement maximale (o/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Limite la vitesse de téléchargement. Ne s&apos;applique qu&apos;aux téléchargements pendant l&apos;installation. Doit être supérieure à 1024 pour prendre effet. 0 pour désactiver</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Serveurs miroirs</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Télécharger les fichiers du jeu depuis d&apos;autres sources</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Utiliser le proxy système (redémarrage requis)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Seul le proxy défini par variables d&apos;environnement est pris en charge pour l&apos;instant</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Rappel des nouvelles versions</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Affiche un rappel à la sortie d&apos;une nouvelle version de Minecraft</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Rappel des nouveaux snapshots</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Affiche un rappel à la sortie d&apos;un nouveau snapshot de Minecraft</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Changer automatiquement la langue du jeu</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Règle la langue du jeu sur celle du lanceur au premier lancement</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Mode contraste élevé</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Active le mode contraste élevé pour le thème actuel (si disponible)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Ouvrez une issue sur GitHub. Pensez à joindre les journaux du lanceur lorsque vous signalez un bug</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Voir le code source</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Voir le code source du lanceur sur GitHub</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Voir les journaux du lanceur</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Ouvre le dossier des journaux du lanceur. Joignez les journaux lorsque vous signalez un problème</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Le style d&apos;interaction de Pelmo Launcher s&apos;inspire de %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Les quatre palettes de couleurs intégrées de Pelmo Launcher proviennent de Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI est un miroir des téléchargements Minecraft ; l&apos;ajouter aux listes de miroirs de config.toml peut accélérer le téléchargement de certaines ressources Minecraft</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Installer automatiquement le runtime Java</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Télécharge et installe automatiquement les mises à jour disponibles</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Les mises à jour sont fournies par votre gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Définit la fréquence à laquelle le lanceur reçoit des mises à jour</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Ouvrir l&apos;assistant de configuration</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>L&apos;assistant de configuration vous guide dans les paramètres de base du lanceur</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Une fois activé, le lanceur télécharge automatiquement le runtime Java adapté avant le lancement. Une fois désactivé, seul le Java installé sur le système est utilisé</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Limite le nombre de connexions simultanées aux serveurs. Ne s&apos;applique qu&apos;aux téléchargements pendant l&apos;installation. Une valeur trop élevée peut réduire la vitesse ! %1 téléchargements ont lieu en même temps.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Réinitialiser l&apos;instance</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Réinitialiser cette instance effacera toutes les sauvegardes, packs de ressources et autres données de jeu. Seule la configuration de l&apos;instance sera conservée</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter : %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer : %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Largeur de la fenêtre</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Hauteur de la fenêtre</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Fermer : %1</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instances</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de recherche</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Lancer une instance</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Créer une instance</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Ajouter un profil de jeu</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Rechercher sur Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Rechercher sur CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Pack de ressources</translation>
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
        <translation>par %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Choisissez une instance à lancer…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Rechercher sur CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Rechercher sur Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Rechercher des commandes ou des instances…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Saisissez des mots-clés pour rechercher sur CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Saisissez des mots-clés pour rechercher sur Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>La recherche a échoué, veuillez réessayer</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Aucun résultat correspondant</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>« %1 » n&apos;est pas une image que le lanceur sait lire : l&apos;image de fond n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>« %1 » est endommagée, incomplète ou trop grande pour être affichée : l&apos;image de fond n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>« %1 » n&apos;a pas pu être copiée (%2) : l&apos;image de fond n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>En attente d&apos;autres joueurs...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Rien ici</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>a lancé</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Packs de ressources</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Pensez à télécharger des packs de ressources depuis Internet</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>Le bon fonctionnement du multijoueur dépend de votre environnement réseau et de celui des autres participants. En cas d&apos;échec, essayez d&apos;améliorer votre type de NAT ou connectez-vous à un réseau IPv6 pour augmenter vos chances de réussite.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Créer un groupe</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Créez un groupe et obtenez un code d&apos;invitation</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Rejoindre un groupe</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Rejoignez avec un code d&apos;invitation et entrez dans le monde</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet – multijoueur inter-LAN</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Votre environnement réseau : %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Aucun résultat ne correspond au filtre actuel</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Lancez le jeu et créez quelques sauvegardes</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Aucune capture d&apos;écran</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Capture précédente</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Capture suivante</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fermer : %1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancement</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>Le nouveau dossier se trouve dans le dossier actuel, ou le contient</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le nouveau dossier</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>Le nouveau dossier ne dispose pas d&apos;assez d&apos;espace libre</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>Le nouveau dossier contient déjà un élément du même nom</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Échec du déplacement des données : %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Les données ne peuvent pas être déplacées pendant qu&apos;un jeu ou une installation est en cours</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés : %1 Vos modifications sont conservées et le lanceur réessaiera.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Le fichier des paramètres n&apos;a pas pu être lu (%1). Il a été conservé sous %2 et le lanceur démarre avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Le fichier des paramètres %1 n&apos;a pas pu être lu (%2). Pour cette exécution, le lanceur utilise les paramètres par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Le fichier des emplacements de stockage n&apos;a pas pu être lu (%1). Il a été conservé sous %2 ; le lanceur utilise ses dossiers par défaut jusqu&apos;à ce que vous en choisissiez d&apos;autres.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Le fichier des emplacements de stockage n&apos;a pu être ni lu (%1) ni mis de côté (%2). Le lanceur utilise ses dossiers par défaut et n&apos;écrase pas le fichier.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Le déplacement reporté n’a pas pu être lu depuis %1 (%2). Le fichier a été conservé sous %3 ; choisissez à nouveau le dossier pour le déplacer.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Le déplacement reporté n’a pas pu être lu depuis %1 (%2) et le fichier n’a pas pu être mis de côté (%3). Le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Le déplacement des données vers %1 a été interrompu. Il est maintenant terminé.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Le déplacement des données vers %1 a été interrompu. Les données sont de retour dans %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Un déplacement des données a été interrompu et n&apos;a pu être ni terminé ni annulé : %1. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Laissé à l’ancien emplacement, car un autre disque ou un montage s’y trouve : %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Compte ajouté !</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>Le profil suivant a été défini par défaut. Le lanceur l&apos;utilisera pour se connecter au jeu lorsqu&apos;aucun profil n&apos;est attribué à une instance</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Importer des instances</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Importez les instances jouées précédemment depuis d&apos;autres lanceurs pour démarrer rapidement</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Si vous découvrez Minecraft, vous pouvez aussi créer tout de suite une instance vierge avec la dernière version</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Ni l&apos;instance de la version stable ni celle du snapshot n&apos;ont pu être créées, la configuration n&apos;est donc pas encore terminée.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>L&apos;instance du snapshot n&apos;a pas pu être créée, la configuration n&apos;est donc pas encore terminée.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>L&apos;instance de la version stable n&apos;a pas pu être créée, la configuration n&apos;est donc pas encore terminée.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Ignorer et terminer</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Paramètres Java</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher peut grandement simplifier la configuration de Java. Activez « Installer automatiquement le runtime Java » pour éviter une installation manuelle !</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Remarque : l&apos;installation automatique de Java n&apos;est peut-être pas disponible sur la plateforme actuelle. Il est recommandé d&apos;installer Java manuellement et de désactiver « Installer automatiquement le runtime Java »</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Bienvenue dans l&apos;assistant de première configuration !</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher est très personnalisable, mais la complexité des paramètres peut dérouter.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Cet assistant vous guide rapidement à travers quelques paramètres importants pour que vous puissiez jouer tout de suite.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Options de lancement du jeu</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Voici quelques options de lancement de base. Vous pourrez modifier d&apos;autres options plus tard dans les Paramètres et dans les paramètres de chaque instance.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Choisissez une palette de couleurs</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Suivre le mode sombre du système</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Utilise Latte quand le système est en mode clair, sinon Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher propose plusieurs palettes de couleurs. Choisissez celle qui vous correspond.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, étape %2 sur %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Stockage des données</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Choisissez où Pelmo Launcher conserve ses données. Vous pourrez le modifier plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Données du lanceur</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Installation de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances et données de jeu</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Créer une instance avec la dernière version stable</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Créer une instance avec le dernier snapshot</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Création...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Une erreur est survenue</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Première configuration</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Personnalisez Pelmo Launcher selon vos préférences</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>C&apos;est parti !</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Suivant (palette de couleurs)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Suivant (ajouter un compte)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Suivant (paramètres Java)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Suivant (options de lancement)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Suivant (importer des instances)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (compte officiel)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (connexion externe)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Aucun service d&apos;authentification (compte hors ligne)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Données du lanceur</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Installation de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances et données de jeu</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1 : le dossier choisi se trouve dans le dossier actuel, ou le contient</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1 : le dossier choisi chevauche le dossier d&apos;autres données de jeu</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Impossible d&apos;enregistrer les emplacements de stockage : %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Impossible de déplacer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>En attente de la création de la nouvelle instance…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fermer : %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Dernière version stable</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Dernier snapshot</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Données du lanceur</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Installation de Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instances et données de jeu</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>Le dossier %1 que vous avez choisi pour cela n&apos;existe pas. S&apos;il se trouve sur un disque qui n&apos;est pas branché, branchez le disque et relancez le lanceur.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, que vous avez choisi pour cela, est un fichier et non un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>Le dossier %1 que vous avez choisi pour cela ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer le nouveau dossier : %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Le créer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Déplacement des données vers le nouveau dossier. Le lanceur redémarrera une fois terminé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Déplacement des données vers le nouveau dossier. Le lanceur se fermera une fois terminé.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Dernière partie : </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Survie</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Créatif</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventure</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Triche</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher ne peut pas démarrer : il n’a pas pu créer de dossier pour ses fichiers temporaires (%1).</translation>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Jamais joué</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2/%1/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Catégorie de version</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Versions stables</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Anciennes versions</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Ouvrir la page du wiki</translation>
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
        <translation>Mer</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Service d&apos;authentification : %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Connectez-vous à un compte Minecraft via un serveur d&apos;authentification Yggdrasil tiers — pour les sites de skins, les serveurs d&apos;authentification auto-hébergés et les autres systèmes de comptes non officiels.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>Ce compte possède plusieurs profils — choisissez ceux à ajouter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Ajouter les profils</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les profils : %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (ajouté)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Adresse du serveur d&apos;authentification (racine de l&apos;API)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Vérifier et ajouter le profil</translation>
    </message>
</context>
</TS>
