<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>O Pelmo Launcher não é um produto oficial do Minecraft e não é aprovado nem associado à Mojang Studios. “Minecraft” é uma marca registrada da Mojang AB. Todo uso da marca Minecraft neste projeto segue as </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Diretrizes de Marca e Recursos</translation>
    </message>
    <message>
        <source>.</source>
        <translation> da Mojang Studios.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Copyright © os desenvolvedores do Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>O Pelmo Launcher não recebeu um login válido. Feche esta aba e tente novamente.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Você pode fechar esta aba e voltar ao Pelmo Launcher.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Login concluído</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Conclua o login no seu navegador — esta página mudará quando terminar.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Aguardando o login</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>Esta conta não tem perfil de jogo</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>O login da Microsoft não está configurado nesta versão (sem ID de aplicativo)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Trocar de conta</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Excluir do Pelmo Launcher</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (serviço de autenticação)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (Yggdrasil de terceiros)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Sem serviço de autenticação (conta offline)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Trocar de conta</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>Não foi possível ler as contas salvas em %1 (%2). O arquivo foi guardado como %3.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>Não foi possível ler as contas salvas em %1 (%2) nem pôr o arquivo de lado (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>Não foi possível ler as contas salvas em %1 (%2). O arquivo é um link e fica como está; nenhuma conta é salva nele até que possa ser lido.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>Não foi possível ler as contas salvas em %1 (%2). A pasta é um link que não pode ser alcançado, como uma unidade que não está conectada; ela fica como está e nenhuma conta é salva nela até que possa ser alcançada.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>Não foi possível excluir a conta “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>Explorar conteúdo</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Nova instância</translation>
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
        <translation>Mais</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Esta conta foi usada %n vez no último ano</numerusform>
            <numerusform>Esta conta foi usada %n vezes no último ano</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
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
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Outra cópia do Pelmo Launcher está em execução com a pasta de dados %1. Feche-a antes de iniciar o launcher novamente.</translation>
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
        <translation>“%1” não pode ser iniciada nem configurada: o arquivo instance.toml não carrega. %2 Abra a pasta para corrigir o arquivo ou exclua a instância.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>Clicar em “Entrar” abre seu navegador para fazer login. Você também pode </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>copiar o link</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> e colá-lo no navegador. Para concluir o login em outro dispositivo, você pode </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>usar um código de dispositivo</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation> em vez disso.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Link de login:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancelar inicialização</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Escolher capa</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Não foi possível trocar a capa: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Sem capa</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Iniciar instância</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Pesquisar no CurseForge</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Pesquisar no Modrinth</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Selecionar</translation>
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
        <translation>[Desativado] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Problema de conexão (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Houve um problema na conexão. Comece de novo.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Nenhum resultado corresponde ao filtro atual</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Tente ajustar as palavras-chave ou os filtros e pesquise novamente</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Informações do mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Informações do pacote de recursos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Informações do modpack</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>O modpack foi salvo em %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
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
        <translation>Versões anteriores</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Próximas versões</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>Jogar %1</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 nos favoritos</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>Mostrar %1 na pasta</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>Abrir página da web de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Pesquisar mods...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Pesquisar pacotes de recursos...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Pesquisar modpacks...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Aventura e RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Aventura e RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Leve</translation>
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
        <translation>Utilidade e QoL</translation>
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
        <translation>Armaduras, ferramentas e armas</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Correções de bugs</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Cosmético</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Biblioteca e API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Mapas e informações</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Redstone</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Utilitários de servidor</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Geração de mundo</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Amaldiçoado</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoração</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipamento</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Mecânicas de jogo</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gerenciamento</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Minigame</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Criaturas</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Otimização</translation>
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
        <translation>Utilidade</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animado</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Artesanal</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Jogabilidade</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Suporte a mods</translation>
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
        <translation>Simples</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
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
        <translation>Desenho animado</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombrio</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Medieval</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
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
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Exploração</translation>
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
        <translation>Baseado em mapa</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Multijogador</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Missões</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Ficção científica</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Desafiador</translation>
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
        <translation>Próxima página</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
        <translation>Copiado!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Instância sem nome</translation>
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
        <translation>Selecione primeiro uma versão do Minecraft</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Clique para selecionar uma versão do loader</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selecionada: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Definir imagem de fundo</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Usar também como fundo do launcher</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Configurações de versão</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Versão do loader</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Criando...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Criar instância</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Não foi possível criar a instância: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Selecionar versão do Minecraft</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Selecionar loader</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Criar nova instância</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Duas cópias do Pelmo Launcher não são mais impedidas de usar a pasta de dados %1 ao mesmo tempo: o arquivo de bloqueio %2 não pode ser usado (%3), nem o seu substituto %4 (%5).</translation>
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
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Confirmar redefinição</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Nada pôde ser aberto: %1 não está instalado.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Nada pôde ser aberto: %1 informou um erro.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 seg</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Abra uma página da web em qualquer dispositivo — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, digite o código do dispositivo abaixo e faça login. Ele expira em %1.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation> para fazer login pelo navegador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 seg</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>Para iniciar o jogo, você precisa ter adicionado pelo menos uma conta</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Para iniciar o jogo, você precisa ter adicionado pelo menos uma conta Microsoft</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Não foi possível atualizar a conta. Verifique sua conexão de rede e tente novamente, ou faça login na conta outra vez</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Não foi encontrado um runtime do Java adequado</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Você pode definir um manualmente nas configurações da instância</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>Excluir o mundo “%1”?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>A pasta do mundo será excluída permanentemente — esta é sua última chance de mudar de ideia</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Espere um pouco...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>Excluir a conta “%1”?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>As credenciais armazenadas localmente serão removidas. A conta em si não é afetada</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Espere um pouco…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>A tarefa em andamento será interrompida. Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Esta é sua última chance de mudar de ideia</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Me deixa sair!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>O launcher precisa reiniciar antes de usar o novo local de armazenamento.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>O arquivo será excluído permanentemente — esta é sua última chance de mudar de ideia</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Não foi possível excluir: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>O launcher precisa reiniciar antes de usar o novo local de armazenamento %1.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Baixar a extensão Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>A extensão Pelmo Ravlet é baseada no EasyTier e implementa o protocolo Scaffolding, por isso funciona junto com muitos outros launchers, incluindo o HMCL.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>O Pelmo Ravlet usa apenas conexões P2P. Depois que o grupo é criado, os membros se conectam diretamente entre si; nenhum servidor de terceiros retransmite seu tráfego. O funcionamento depende das condições de rede de todos os participantes.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Observe que você deve cumprir rigorosamente todas as leis e regulamentos do seu país e da sua região durante toda a sessão multijogador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Iniciar download</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Os grupos não estão disponíveis nesta versão</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>Parar download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>O servidor respondeu com um erro.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Um download falhou.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Outra instalação ou inicialização ainda está em andamento.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Não foi possível ler ou gravar um arquivo.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>O disco está em modo somente leitura.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Nenhum runtime do Java adequado foi encontrado.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Não foi possível instalar o loader.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Os arquivos da instância estão danificados ou incompletos.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>A instância não existe mais.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>Não foi possível renovar o login da conta.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>A inicialização foi cancelada.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>Não foi possível desenhar o mapa do mundo.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo deu errado.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>O login foi recusado.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>O código de login expirou ou não é válido. Tente novamente.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Este perfil não está mais disponível.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Nenhuma versão deste projeto é compatível com a instância.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Não foi possível ler este arquivo.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Não foi possível ler ou gravar o arquivo de contas salvas.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Um endereço da web não é válido.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>A solicitação foi cancelada.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Este projeto não foi encontrado.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Não foi possível descompactar um arquivo compactado.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Esta versão do jogo não está na lista de versões.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Não foi possível instalar o jogo.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>A instalação parou antes de terminar.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Não foi possível iniciar o jogo.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>A inicialização parou antes de terminar.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Outro login ainda está em andamento.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>O login parou antes de terminar.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Esta conta não existe mais.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Não foi possível carregar a extensão Pelmo Ravlet.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>A extensão Pelmo Ravlet informou um erro.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>O servidor parou de responder.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>O servidor demorou demais para responder.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>A conexão com o servidor foi interrompida.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Configurações da instância</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Mundos</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Pacotes de recursos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Modpacks</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Informações do mod</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Informações do pacote de recursos</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Informações do modpack</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Detalhes da conta</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijogador</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Sair do grupo</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Envie o código de convite abaixo para seus amigos e lembre-os de digitá-lo no launcher para entrar no grupo.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Código de convite (clique para copiar)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Encerrar conexão</translation>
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
        <translation>Todas as instâncias</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Reparar o jogo e iniciar</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>nenhuma instância selecionada!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Versão do Minecraft</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versão</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Mundos</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Mods</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Pacotes de recursos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Mais opções de inicialização</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Abrir pasta da instância</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Excluir instância</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Configurações da instância</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Nenhuma instância correspondente</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Considere criar uma nova instância</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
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
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>A instância é removida para sempre; ela não vai para a lixeira.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Os dados do jogo vão para a lixeira, de onde podem ser restaurados.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>Esta pasta não tem lixeira: os dados do jogo são removidos para sempre.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>O launcher parou antes de esta instância ser redefinida por completo; parte dos dados do jogo ficou. Confirme para terminar a redefinição.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>O launcher parou antes de esta instância ser excluída por completo; parte dela ficou. Confirme para terminar a exclusão.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>Movendo %1 para a lixeira (%2 de %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>Removendo %1 (%2 de %3). Entradas removidas até agora: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Deixado intacto, pois há outro disco ou montagem ali: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Links removidos, o que eles apontam foi mantido: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Parado.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Não terminou (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Entradas movidas para a lixeira: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Entradas removidas: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Ainda na pasta: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>A instância %1 foi excluída para sempre.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>Os dados do jogo de %1 foram movidos para a lixeira.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>Os dados do jogo de %1 foram removidos para sempre.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Parando na próxima entrada…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Removido em parte: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>A instância %1 era um link para uma pasta em outro lugar: só o link foi removido, e os arquivos para os quais ele aponta foram mantidos.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Tempo de jogo: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Tem certeza de que deseja excluir esta instância? Mundos, pacotes de recursos, mods e outros arquivos dela serão perdidos permanentemente (para sempre mesmo!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>O launcher parou quando ia redefinir esta instância; nada foi removido. Confirme para redefini-la.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>O launcher parou quando ia excluir esta instância; nada foi removido. Confirme para excluí-la.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>O launcher não consegue guardar um registro disso na sua pasta de dados (%1): se for interrompido, a próxima inicialização não saberá. Confirme para continuar mesmo assim.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Configurações da instância</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>Não foi possível salvar as configurações da instância %1 (%2). Suas alterações foram mantidas e o launcher tentará novamente.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Copiado!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Digite o código de convite que seu amigo enviou para se conectar</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Formato do código de convite: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código de convite</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Nenhum runtime do Java instalado foi detectado</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>Ao ativar “Instalar o runtime do Java automaticamente”, o Pelmo Launcher baixará automaticamente o Java necessário dos servidores da Mojang</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Falha na verificação</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Procurando runtimes do Java instalados</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Tentando entrar no grupo...</translation>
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
        <translation>Inicie o jogo, abra um mundo de um jogador, pressione ESC e escolha “Abrir para LAN”.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>O código de convite aparece assim que um mundo do Minecraft for encontrado.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>Procurando mundos LAN...</translation>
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
        <translation>Serviço de autenticação</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>Preparando o download</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Atualizando a conta</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Verificando os arquivos do jogo</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Baixando arquivos do jogo %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Verificando o runtime do Java</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Baixando o Java %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>Baixando o instalador do %1</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Baixando dependências</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>Executando o instalador do %1: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Preparando a inicialização</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Gerando o script de inicialização</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Aguardando o processo do jogo iniciar</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Jogo iniciado</translation>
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
        <translation>Pesquise ou digite um comando…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Falha no login: %1</translation>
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
        <translation>Preparando o login</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Solicitando um código de dispositivo</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Obtendo o token de acesso</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Entrando no Xbox</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>Verificando XSTS</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Obtendo o token de acesso do Minecraft</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Obtendo o perfil de jogo</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Salvando a conta</translation>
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
        <translation>Não há versões deste loader para esta versão do Minecraft</translation>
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
        <translation>Considere baixar alguns mods da internet</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Ocultar janela (a conexão continua aberta)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Baixando a extensão Pelmo Ravlet</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Preparando o download da extensão Pelmo Ravlet</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Não foi possível baixar a extensão Pelmo Ravlet</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Multijogador</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Sem música</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Abrir pasta de músicas</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Não conectado</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Nenhuma conta selecionada</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Nenhuma capa disponível</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Nenhum lançamento registrado</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Cancelar inicialização</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Entre sem nenhum serviço de autenticação. As skins geralmente ficam invisíveis no multijogador, e servidores com online-mode ativado não deixarão você entrar.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Ativar configurações avançadas</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>O UUID informado não é válido</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>O identificador único de um jogador do Minecraft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Criar perfil offline</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Não foi possível salvar o perfil: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Opções de inicialização</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Fechar o launcher após iniciar o jogo</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>O launcher não tentará verificar nem reparar os arquivos do jogo antes da inicialização</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Definir imagem de fundo</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Escurecimento da imagem de fundo</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Usar também como fundo do launcher</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Selecionada: %1</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Ativar configurações específicas da instância</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Tamanho inicial da janela do jogo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Pular verificação dos arquivos do jogo</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Alocar memória automaticamente</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Alocação manual de memória</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Define manualmente o tamanho máximo do heap do Java. Vale quando a alocação automática está desativada</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Opções de inicialização avançadas</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Coletor de lixo do Java</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Argumentos extras da JVM</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Adicionados após os argumentos padrão da JVM</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Argumentos extras do jogo</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Argumentos adicionais para o jogo</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Classpaths extras</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Separados por ponto e vírgula no Windows e por dois-pontos nos outros sistemas</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Executar antes de iniciar</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Adicionado antes do comando de inicialização</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Comando wrapper</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Adicionado no início do comando de inicialização</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Executar após iniciar</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Adicionado ao final do script de inicialização</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Ignorar certificados inválidos do Minecraft</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>Adiciona -Dfml.ignoreInvalidMinecraftCertificates=true aos argumentos da JVM</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Ignorar discrepâncias de patch</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>Adiciona -Dfml.ignorePatchDiscrepancies=true aos argumentos da JVM</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Excluir instância</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Excluir esta instância apagará permanentemente todos os mundos, pacotes de recursos e outros dados do jogo</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Canal de atualização</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Armazenamento de dados</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Gerenciar runtimes do Java instalados</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Desativar uma instalação do Java impede que o launcher a use para iniciar o jogo</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dados do launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalação do Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instâncias e dados do jogo</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Paralaxe do fundo</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fundo</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta de cores</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Seguir o modo escuro do sistema</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Usa Latte quando o sistema está no modo claro; caso contrário, usa Mocha</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Imagem de fundo personalizada</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Selecione uma imagem como fundo do launcher. Os fundos das instâncias têm prioridade</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>Movimento da câmera do fundo 3D</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Quando desativado, a câmera para de avançar e o fundo deixa de ser atualizado após a renderização, eliminando totalmente o custo do fundo</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Quando desativado, o fundo deixa de se mover com o mouse</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Ativar música de fundo</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Toca música de fundo no launcher.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Retomar ao iniciar</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Retoma a última faixa de onde parou quando o aplicativo é iniciado.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Visualizador de áudio</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Mostra uma visualização de áudio na parte inferior da página do jogo.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Pausar ao iniciar o jogo</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Pausa automaticamente a música de fundo quando o jogo termina de iniciar.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Abrir pasta de músicas</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Coloque nesta pasta as músicas que você quer ouvir.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volume geral</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Volume geral (janela inativa)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opções de download</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Máximo de conexões</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Limita o número de conexões simultâneas com os servidores. Vale apenas para downloads durante a instalação. Um valor alto demais pode reduzir a velocidade!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Velocidade máxima de download (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>Limita a velocidade de download. Vale apenas para downloads durante a instalação. Precisa ser maior que 1024 para ter efeito. Use 0 para desativar</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Servidores espelho</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Baixar os arquivos do jogo de fontes alternativas</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Usar o proxy do sistema (requer reiniciar)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>No momento, só há suporte a proxy por variáveis de ambiente</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Aviso de novas versões</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Mostra um aviso quando uma nova versão do Minecraft é lançada</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Aviso de novos snapshots</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Mostra um aviso quando um novo snapshot do Minecraft é lançado</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Alterar automaticamente o idioma do jogo</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>Define o idioma do jogo como o do launcher na primeira inicialização</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Modo de alto contraste</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Ativa o modo de alto contraste para o tema atual (se disponível)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>Abra uma issue no GitHub. Lembre-se de enviar os logs do launcher ao relatar bugs</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Ver código-fonte</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Ver o código-fonte do launcher no GitHub</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Ver logs do launcher</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Abre a pasta de logs do launcher. Envie os logs ao relatar problemas</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>O estilo de interação do Pelmo Launcher é inspirado em %1</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>As quatro paletas de cores integradas do Pelmo Launcher vêm do Catppuccin</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>O BMCLAPI espelha os downloads do Minecraft; ele pode ser adicionado às listas de espelhos em config.toml para acelerar o download de alguns recursos do Minecraft</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Instalar o runtime do Java automaticamente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Baixa e instala automaticamente as atualizações disponíveis</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>As atualizações são fornecidas pelo seu gerenciador de pacotes</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Controla com que frequência o launcher recebe atualizações</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Abrir o assistente de configuração</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>O assistente de configuração guia você pelas configurações básicas do launcher</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Quando ativado, o launcher baixa automaticamente o runtime do Java adequado antes de iniciar. Quando desativado, só será usado o Java instalado no sistema</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Limita o número de conexões simultâneas com os servidores. Vale apenas para downloads durante a instalação. Um valor alto demais pode reduzir a velocidade! Os downloads são feitos %1 por vez.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Redefinir instância</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Redefinir esta instância apagará todos os mundos, pacotes de recursos e outros dados do jogo. Apenas a configuração da instância será mantida</translation>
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
        <translation>Diminuir: %1</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Largura da janela</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Altura da janela</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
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
        <translation>Instâncias</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Iniciar instância</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Criar instância</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Adicionar perfil de jogo</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Pesquisar no Modrinth</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>Pesquisar no CurseForge</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Modpack</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Pacote de recursos</translation>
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
        <translation>por %1</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Selecione uma instância para iniciar…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>Pesquisar no CurseForge…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Pesquisar no Modrinth…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Pesquisar comandos ou instâncias…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>Digite palavras-chave para pesquisar no CurseForge</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Digite palavras-chave para pesquisar no Modrinth</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>A pesquisa falhou, tente novamente</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>“%1” não é uma imagem que o launcher consiga ler, então a imagem de fundo não foi alterada.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>“%1” está danificada, incompleta ou é grande demais para ser exibida, então a imagem de fundo não foi alterada.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>Não foi possível copiar “%1” (%2), então a imagem de fundo não foi alterada.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Aguardando outros jogadores entrarem...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>iniciou</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Pacotes de recursos</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>Considere baixar alguns pacotes de recursos da internet</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>O funcionamento do multijogador depende do seu ambiente de rede e do dos outros participantes. Se falhar, tente melhorar seu tipo de NAT ou conecte-se a uma rede com IPv6 para aumentar as chances de sucesso.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Criar um grupo</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Crie um grupo e receba um código de convite</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Entrar em um grupo</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Entre com um código de convite e acesse o mundo</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet – multijogador entre redes LAN</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Seu ambiente de rede: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Mundos</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Nenhum resultado corresponde ao filtro atual</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Considere abrir o jogo e criar alguns mundos</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nenhuma captura de tela</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Captura anterior</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Próxima captura</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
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
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>A nova pasta está dentro da atual ou a contém</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>Não é possível gravar na nova pasta</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>A nova pasta não tem espaço livre suficiente</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>A nova pasta já contém um item com o mesmo nome</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Falha ao mover os dados: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Os dados não podem ser movidos enquanto um jogo ou uma instalação estiver em andamento</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Não foi possível salvar as configurações: %1 Suas alterações foram mantidas e o launcher tentará novamente.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Não foi possível ler o arquivo de configurações (%1). Ele foi guardado como %2 e o launcher inicia com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Não foi possível ler o arquivo de configurações %1 (%2). O launcher usa as configurações padrão nesta execução e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Não foi possível ler o arquivo de locais de armazenamento (%1). Ele foi guardado como %2; o launcher usa as pastas padrão até você escolher outras.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Não foi possível ler o arquivo de locais de armazenamento (%1) nem colocá-lo de lado (%2). O launcher usa as pastas padrão e não sobrescreve o arquivo.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Não foi possível ler a mudança adiada de %1 (%2). O arquivo foi guardado como %3; escolha a pasta de novo para movê-la.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Não foi possível ler a mudança adiada de %1 (%2) nem pôr o arquivo de lado (%3). O arquivo fica como está.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>A transferência dos dados para %1 foi interrompida. Agora ela foi concluída.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>A transferência dos dados para %1 foi interrompida. Os dados estão de volta em %2.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Uma transferência dos dados foi interrompida e não pôde ser concluída nem desfeita: %1. Nada foi removido.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Deixado no local antigo, pois há outro disco ou montagem ali: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Conta adicionada!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>O perfil a seguir foi definido como padrão. O launcher usará este perfil para entrar no jogo quando nenhum perfil estiver atribuído a uma instância</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Importar instâncias</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Importe instâncias já jogadas de outros launchers para começar rapidamente</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Se você é novo no Minecraft, também pode criar uma instância em branco com a versão mais recente imediatamente</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Não foi possível criar nem a instância da release nem a do snapshot, por isso a configuração inicial ainda não foi concluída.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>Não foi possível criar a instância do snapshot, por isso a configuração inicial ainda não foi concluída.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>Não foi possível criar a instância da release, por isso a configuração inicial ainda não foi concluída.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Pular e concluir</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Configurações do Java</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>O Pelmo Launcher pode simplificar muito a configuração do Java. Ative “Instalar o runtime do Java automaticamente” para evitar a instalação manual!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Observação: a instalação automática do Java pode não estar disponível na plataforma atual. É recomendável instalar o Java manualmente e desativar “Instalar o runtime do Java automaticamente”</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>Boas-vindas ao assistente de configuração inicial!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>O Pelmo Launcher é altamente personalizável, mas as configurações complexas podem assustar.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Este assistente vai guiar você rapidamente por algumas configurações importantes para você começar a jogar logo.</translation>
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
        <translation>Opções de inicialização do jogo</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Aqui estão algumas opções básicas de inicialização. Você pode alterar mais opções depois em Configurações e nas configurações de cada instância.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Escolha uma paleta de cores</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Seguir o modo escuro do sistema</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Usa Latte quando o sistema está no modo claro; caso contrário, usa Mocha</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>O Pelmo Launcher oferece várias paletas de cores. Escolha a que combina com seu estilo.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, etapa %2 de %3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Armazenamento de dados</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Escolha onde o Pelmo Launcher guarda os dados. Você pode mudar isso depois nas configurações.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dados do launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalação do Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instâncias e dados do jogo</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>Criar instância com a release mais recente</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>Criar instância com o snapshot mais recente</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Criando...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>Configuração inicial</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Personalize o Pelmo Launcher do seu jeito</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Vamos começar!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>Avançar (paleta de cores)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>Avançar (adicionar conta)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>Avançar (configurações do Java)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>Avançar (opções de inicialização)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>Avançar (importar instâncias)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (conta oficial)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (login externo)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Sem serviço de autenticação (conta offline)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Dados do launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalação do Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instâncias e dados do jogo</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: a pasta escolhida está dentro da atual ou a contém</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: a pasta escolhida se sobrepõe à pasta de outros dados do jogo</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Não foi possível salvar os locais de armazenamento: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>Não foi possível mover “%1”: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Aguardando a criação da nova instância…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>Release mais recente</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>Snapshot mais recente</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Dados do launcher</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Instalação do Minecraft</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Instâncias e dados do jogo</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>A pasta %1 que você escolheu para isso não existe. Se ela estiver em uma unidade que não está conectada, conecte a unidade e inicie o launcher novamente.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>%1, que você escolheu para isso, é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>A pasta %1 que você escolheu para isso não pode ser usada: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Não foi possível salvar a nova pasta: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Escolher outra pasta…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Criá-la</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Movendo os dados para a nova pasta. O launcher será reiniciado ao terminar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Movendo os dados para a nova pasta. O launcher será fechado ao terminar.</translation>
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
        <translation>Sobrevivência</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Criativo</translation>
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
        <translation>Truques</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>O Pelmo Launcher não pode iniciar: não foi possível criar uma pasta para os arquivos temporários (%1).</translation>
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
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>há 1 hora</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nunca jogada</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2/%1/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Fechar</translation>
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
        <translation>Categoria de versão</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Releases</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Versões antigas</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Abrir página da wiki</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Serviço de autenticação: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Entre em uma conta do Minecraft por meio de um servidor de autenticação Yggdrasil de terceiros — para sites de skins, servidores de autenticação próprios e outros sistemas de contas não oficiais.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>Esta conta tem mais de um perfil — escolha os que deseja adicionar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Adicionar perfis</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Não foi possível salvar os perfis: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (adicionado)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Endereço do servidor de autenticação (raiz da API)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Verificar e adicionar perfil</translation>
    </message>
</context>
</TS>
