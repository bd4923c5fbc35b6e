<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutFooter</name>
    <message>
        <source>Pelmo Launcher is not an official Minecraft product and is not approved or associated with Mojang Studios. &quot;Minecraft&quot; is a trademark of Mojang AB. Any use of the Minecraft brand in this project complies with the Mojang Studios </source>
        <translation>Pelmo Launcher resmi bir Minecraft ürünü değildir; Mojang Studios tarafından onaylanmamıştır ve Mojang Studios ile bağlantılı değildir. &quot;Minecraft&quot;, Mojang AB&apos;nin ticari markasıdır. Bu projede Minecraft markasının her türlü kullanımı Mojang Studios </translation>
    </message>
    <message>
        <source>Brand and Asset Guidelines</source>
        <translation>Marka ve Varlık Yönergeleri</translation>
    </message>
    <message>
        <source>.</source>
        <translation>&apos;ne uygundur.</translation>
    </message>
    <message>
        <source>Copyright © the Pelmo Launcher developers</source>
        <translation>Telif hakkı © Pelmo Launcher geliştiricileri</translation>
    </message>
</context>
<context>
    <name>AccountAdd</name>
    <message>
        <source>Pelmo Launcher did not receive a valid sign-in. Close this tab and try again.</source>
        <translation>Pelmo Launcher geçerli bir oturum açma bilgisi almadı. Bu sekmeyi kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message>
        <source>You can close this tab and go back to Pelmo Launcher.</source>
        <translation>Bu sekmeyi kapatıp Pelmo Launcher&apos;a dönebilirsiniz.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Oturum açıldı</translation>
    </message>
    <message>
        <source>Finish signing in in your browser — this page will change when it is done.</source>
        <translation>Oturum açma işlemini tarayıcınızda tamamlayın — işlem bitince bu sayfa değişecek.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in</source>
        <translation>Oturum açılması bekleniyor</translation>
    </message>
    <message>
        <source>This account has no game profile</source>
        <translation>Bu hesabın oyun profili yok</translation>
    </message>
</context>
<context>
    <name>AccountAddDialog</name>
    <message>
        <source>Microsoft sign-in is not set up in this build (no application id)</source>
        <translation>Microsoft ile oturum açma bu derlemede yapılandırılmamış (uygulama kimliği yok)</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Switch account</source>
        <translation>Hesap değiştir</translation>
    </message>
</context>
<context>
    <name>AccountDetailsPanel</name>
    <message>
        <source>Delete account</source>
        <translation>Hesabı sil</translation>
    </message>
    <message>
        <source>Delete from Pelmo Launcher</source>
        <translation>Pelmo Launcher&apos;dan sil</translation>
    </message>
</context>
<context>
    <name>AccountHeaderBand</name>
    <message>
        <source>Microsoft (auth service)</source>
        <translation>Microsoft (kimlik doğrulama hizmeti)</translation>
    </message>
    <message>
        <source>%1 (third-party Yggdrasil)</source>
        <translation>%1 (üçüncü taraf Yggdrasil)</translation>
    </message>
    <message>
        <source>No auth service (offline account)</source>
        <translation>Kimlik doğrulama hizmeti yok (çevrimdışı hesap)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <source>Switch account</source>
        <translation>Hesap değiştir</translation>
    </message>
</context>
<context>
    <name>AccountNotices</name>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file was kept as %3.</source>
        <translation>%1 içindeki kayıtlı hesaplar okunamadı (%2). Dosya %3 olarak saklandı.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2) and could not be moved aside (%3).</source>
        <translation>%1 içindeki kayıtlı hesaplar okunamadı (%2) ve dosya kenara taşınamadı (%3).</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The file is a link and stays as it is; no account is saved there until it can be read.</source>
        <translation>%1 içindeki kayıtlı hesaplar okunamadı (%2). Dosya bir bağlantı olduğu için olduğu gibi bırakıldı; okunabilene kadar oraya hesap kaydedilmez.</translation>
    </message>
    <message>
        <source>The stored accounts in %1 could not be read (%2). The folder is a link that cannot be reached, such as a drive that is not plugged in; it stays as it is and no account is saved there until it can be reached.</source>
        <translation>%1 içindeki kayıtlı hesaplar okunamadı (%2). Klasör, takılı olmayan bir sürücü gibi ulaşılamayan bir bağlantıdır; olduğu gibi kalır ve ulaşılabilir olana kadar oraya hiçbir hesap kaydedilmez.</translation>
    </message>
</context>
<context>
    <name>AccountSwitcherPopup</name>
    <message>
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account details</source>
        <translation>Hesap ayrıntıları</translation>
    </message>
    <message>
        <source>The account %1 could not be deleted: %2</source>
        <translation>&quot;%1&quot; hesabı silinemedi: %2</translation>
    </message>
</context>
<context>
    <name>ActionBarContent</name>
    <message>
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>Browse content</source>
        <translation>İçeriklere göz at</translation>
    </message>
    <message>
        <source>New instance</source>
        <translation>Yeni örnek</translation>
    </message>
</context>
<context>
    <name>ActivityBand</name>
    <message>
        <source>Less</source>
        <translation>Az</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Çok</translation>
    </message>
    <message numerus="yes">
        <source>Launched this account %n times in the past year</source>
        <translation>
            <numerusform>Bu hesap son bir yılda %n kez başlatıldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddAccountDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Microsoft</source>
        <translation>Microsoft</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
</context>
<context>
    <name>AnotherCopyWindow</name>
    <message>
        <source>Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.</source>
        <translation>Pelmo Launcher&apos;ın başka bir kopyası %1 veri klasörüyle çalışıyor. Başlatıcıyı yeniden açmadan önce onu kapatın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>BrokenInstance</name>
    <message>
        <source>“%1” cannot be launched or set up: its instance.toml does not load. %2 Open its folder to mend the file, or delete the instance.</source>
        <translation>“%1” başlatılamıyor veya ayarlanamıyor: instance.toml dosyası yüklenemiyor. %2 Dosyayı onarmak için klasörünü açın veya örneği silin.</translation>
    </message>
</context>
<context>
    <name>BrowserSignInPanel</name>
    <message>
        <source>Clicking &quot;Log in&quot; opens your browser to sign in. You can also </source>
        <translation>&quot;Giriş yap&quot; düğmesine tıkladığınızda oturum açmak için tarayıcınız açılır. Ayrıca bağlantıyı </translation>
    </message>
    <message>
        <source>copy the link</source>
        <translation>kopyalayıp</translation>
    </message>
    <message>
        <source> and paste it into the browser. To finish signing in on another device, </source>
        <translation> tarayıcıya yapıştırabilirsiniz. Oturum açma işlemini başka bir cihazda tamamlamak için bunun yerine </translation>
    </message>
    <message>
        <source>use a device code</source>
        <translation>cihaz kodu kullanın</translation>
    </message>
    <message>
        <source> instead.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Login link:</source>
        <translation>Giriş bağlantısı:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Giriş yap</translation>
    </message>
</context>
<context>
    <name>CancelLaunchButton</name>
    <message>
        <source>Cancel launch</source>
        <translation>Başlatmayı iptal et</translation>
    </message>
</context>
<context>
    <name>CapeSection</name>
    <message>
        <source>Select cape</source>
        <translation>Pelerin seç</translation>
    </message>
    <message>
        <source>The cape could not be changed: %1</source>
        <translation>Pelerin değiştirilemedi: %1</translation>
    </message>
</context>
<context>
    <name>CapeTile</name>
    <message>
        <source>No cape</source>
        <translation>Pelerin yok</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Launch instance</source>
        <translation>Örneği başlat</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge&apos;da ara</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth&apos;te ara</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Switch to</source>
        <translation>Geç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>[Disabled] </source>
        <translation>[Devre dışı] </translation>
    </message>
</context>
<context>
    <name>ConnectionProblemPanel</name>
    <message>
        <source>Connection problem (%1): %2</source>
        <translation>Bağlantı sorunu (%1): %2</translation>
    </message>
    <message>
        <source>Something went wrong with the connection. Please start over.</source>
        <translation>Bağlantıda bir sorun oluştu. Lütfen baştan başlayın.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Baştan başla</translation>
    </message>
</context>
<context>
    <name>ContentBrowsePage</name>
    <message>
        <source>No results match the current filter</source>
        <translation>Geçerli filtreyle eşleşen sonuç yok</translation>
    </message>
    <message>
        <source>Try adjusting keywords or filters and search again</source>
        <translation>Anahtar kelimeleri veya filtreleri ayarlayıp yeniden aramayı deneyin</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPage</name>
    <message>
        <source>Mod info</source>
        <translation>Mod bilgileri</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Kaynak paketi bilgileri</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Mod paketi bilgileri</translation>
    </message>
</context>
<context>
    <name>ContentDetailsPanel</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>download the project</comment>
        <translation>İndir</translation>
    </message>
    <message>
        <source>The modpack was saved to %1</source>
        <translation>Mod paketi şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
</context>
<context>
    <name>ContentFilterBar</name>
    <message>
        <source>Previous versions</source>
        <translation>Önceki sürümler</translation>
    </message>
    <message>
        <source>Next versions</source>
        <translation>Sonraki sürümler</translation>
    </message>
</context>
<context>
    <name>ContentItemRow</name>
    <message>
        <source>Play %1</source>
        <comment>start the game in this world</comment>
        <translation>%1 oyna</translation>
    </message>
    <message>
        <source>%1 in favorites</source>
        <translation>%1 favorilerde</translation>
    </message>
    <message>
        <source>Show %1 in folder</source>
        <translation>%1 öğesini klasörde göster</translation>
    </message>
    <message>
        <source>Open web page of %1</source>
        <translation>%1 web sayfasını aç</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 öğesini kaldır</translation>
    </message>
</context>
<context>
    <name>ContentLabels</name>
    <message>
        <source>Loader</source>
        <translation>Yükleyici</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Search mods...</source>
        <translation>Mod ara...</translation>
    </message>
    <message>
        <source>Search resource packs...</source>
        <translation>Kaynak paketi ara...</translation>
    </message>
    <message>
        <source>Search modpacks...</source>
        <translation>Mod paketi ara...</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>mods category</comment>
        <translation>Macera ve RPG</translation>
    </message>
    <message>
        <source>Adventure &amp; RPG</source>
        <comment>modpack category</comment>
        <translation>Macera ve RPG</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>CurseForge modpack category</comment>
        <translation>Hafif</translation>
    </message>
    <message>
        <source>Lightweight</source>
        <comment>Modrinth modpack category</comment>
        <translation>Hafif</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>resource pack category</comment>
        <translation>Vanilla Artı</translation>
    </message>
    <message>
        <source>Vanilla Plus</source>
        <comment>modpack category</comment>
        <translation>Vanilla Artı</translation>
    </message>
    <message>
        <source>Kitchen Sink</source>
        <translation>Kitchen Sink</translation>
    </message>
    <message>
        <source>FTB Modpacks</source>
        <translation>FTB Mod Paketleri</translation>
    </message>
    <message>
        <source>Utility &amp; QoL</source>
        <translation>Yardımcı Araçlar ve Kolaylıklar</translation>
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
        <translation>Zırh, Aletler ve Silahlar</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Hata Düzeltmeleri</translation>
    </message>
    <message>
        <source>Cosmetic</source>
        <translation>Kozmetik</translation>
    </message>
    <message>
        <source>Library &amp; API</source>
        <translation>Kütüphane ve API</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Büyü</translation>
    </message>
    <message>
        <source>Maps &amp; Info</source>
        <translation>Haritalar ve Bilgi</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Yiyecek</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Redstone</source>
        <translation>Kızıltaş</translation>
    </message>
    <message>
        <source>Server Utility</source>
        <translation>Sunucu Araçları</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Teknoloji</translation>
    </message>
    <message>
        <source>World Generation</source>
        <translation>Dünya Oluşturma</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Macera</translation>
    </message>
    <message>
        <source>Cursed</source>
        <translation>Lanetli</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Dekorasyon</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Ekonomi</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ekipman</translation>
    </message>
    <message>
        <source>Game Mechanics</source>
        <translation>Oyun Mekaniği</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kütüphane</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Minigame</source>
        <translation>Mini Oyun</translation>
    </message>
    <message>
        <source>Mobs</source>
        <translation>Yaratıklar</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Ulaşım</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Yardımcı Araçlar</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animasyonlu</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Crafted</source>
        <translation>Üretim</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Çevre</translation>
    </message>
    <message>
        <source>Gameplay</source>
        <translation>Oynanış</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Eşyalar</translation>
    </message>
    <message>
        <source>Mod Support</source>
        <translation>Mod Desteği</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Photorealistic</source>
        <translation>Fotogerçekçi</translation>
    </message>
    <message>
        <source>Semi-Realistic</source>
        <translation>Yarı Gerçekçi</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sade</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Themed</source>
        <translation>Temalı</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Geleneksel</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava Durumu</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Çizgi Film</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Karanlık</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Orta Çağ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Pixel Art</source>
        <translation>Piksel Sanatı</translation>
    </message>
    <message>
        <source>Combat PvP</source>
        <translation>Dövüş PvP</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Uzman</translation>
    </message>
    <message>
        <source>Exploration</source>
        <translation>Keşif</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Çok Büyük</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Zorlu</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Korku</translation>
    </message>
    <message>
        <source>Map-Based</source>
        <translation>Harita Tabanlı</translation>
    </message>
    <message>
        <source>Multiplayer</source>
        <translation>Çok Oyunculu</translation>
    </message>
    <message>
        <source>Quests</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Bilim Kurgu</translation>
    </message>
    <message>
        <source>Skyblock</source>
        <translation>Skyblock</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Zorlayıcı</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Dövüş</translation>
    </message>
</context>
<context>
    <name>ContentPager</name>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
</context>
<context>
    <name>ContentSearchPane</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>ContentSourceIcon</name>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
</context>
<context>
    <name>CopyableText</name>
    <message>
        <source>Copied!</source>
        <translation>Kopyalandı!</translation>
    </message>
</context>
<context>
    <name>CreateInstance</name>
    <message>
        <source>Unnamed instance</source>
        <translation>Adsız örnek</translation>
    </message>
</context>
<context>
    <name>CreateInstanceDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select a Minecraft version first</source>
        <translation>Önce bir Minecraft sürümü seçin</translation>
    </message>
    <message>
        <source>Click to select a mod loader version</source>
        <translation>Mod yükleyici sürümü seçmek için tıklayın</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 seçildi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Arka plan resmi ayarla</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Örnek arka planını başlatıcıda da kullan</translation>
    </message>
    <message>
        <source>Version settings</source>
        <translation>Sürüm ayarları</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod yükleyici</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Loader version</source>
        <translation>Yükleyici sürümü</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Oluşturuluyor...</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Örnek oluştur</translation>
    </message>
    <message>
        <source>Could not create the instance: %1</source>
        <translation>Örnek oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>CreateInstanceHost</name>
    <message>
        <source>Select Minecraft version</source>
        <translation>Minecraft sürümünü seçin</translation>
    </message>
    <message>
        <source>Select mod loader</source>
        <translation>Mod yükleyiciyi seçin</translation>
    </message>
    <message>
        <source>Create new instance</source>
        <translation>Yeni örnek oluştur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>Two copies of Pelmo Launcher are no longer prevented from using the data folder %1 at once: its lock file %2 cannot be used (%3), nor its stand-in %4 (%5).</source>
        <translation>Pelmo Launcher&apos;ın iki kopyasının %1 veri klasörünü aynı anda kullanması artık engellenmiyor: kilit dosyası %2 kullanılamıyor (%3), yerine geçen kilit %4 de kullanılamıyor (%5).</translation>
    </message>
</context>
<context>
    <name>DataNotice</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DeleteInstanceDialog</name>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message>
        <source>Confirm reset</source>
        <translation>Sıfırlamayı onayla</translation>
    </message>
</context>
<context>
    <name>DesktopPrograms</name>
    <message>
        <source>Nothing could be opened: %1 is not installed.</source>
        <translation>Hiçbir şey açılamadı: %1 yüklü değil.</translation>
    </message>
    <message>
        <source>Nothing could be opened: %1 reported an error.</source>
        <translation>Hiçbir şey açılamadı: %1 bir hata bildirdi.</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>%1 min %2 sec</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>Open a web page on any device — </source>
        <translation>Herhangi bir cihazda şu sayfayı açın — </translation>
    </message>
    <message>
        <source>, enter the device code below and sign in. It expires in %1.</source>
        <translation>, aşağıdaki cihaz kodunu girin ve oturum açın. Kodun süresi %1 sonra dolacak.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Buraya tıklayın</translation>
    </message>
    <message>
        <source> to sign in with your browser instead.</source>
        <translation>, bunun yerine tarayıcınızla oturum açmak için.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>time left</comment>
        <translation>%1 sn</translation>
    </message>
</context>
<context>
    <name>DialogLayer</name>
    <message>
        <source>To launch the game, you must have added at least one account</source>
        <translation>Oyunu başlatmak için en az bir hesap eklemiş olmanız gerekir</translation>
    </message>
    <message>
        <source>To launch the game, you must have added at least one Microsoft account</source>
        <translation>Oyunu başlatmak için en az bir Microsoft hesabı eklemiş olmanız gerekir</translation>
    </message>
    <message>
        <source>Failed to refresh the account. Check your network connection and try again, or log in to the account again</source>
        <translation>Hesap yenilenemedi. Ağ bağlantınızı kontrol edip yeniden deneyin ya da hesaba yeniden giriş yapın</translation>
    </message>
    <message>
        <source>Could not find a suitable Java runtime</source>
        <translation>Uygun bir Java çalışma ortamı bulunamadı</translation>
    </message>
    <message>
        <source>You can set one manually in the instance settings</source>
        <translation>Örnek ayarlarından elle belirleyebilirsiniz</translation>
    </message>
    <message>
        <source>是否确认删除存档「%1」？</source>
        <translation>&quot;%1&quot; kaydı silinsin mi?</translation>
    </message>
    <message>
        <source>存档文件夹将永久删除，这是最后的反悔机会</source>
        <translation>Kayıt klasörü kalıcı olarak silinecek. Bu, fikrinizi değiştirmek için son şansınız</translation>
    </message>
    <message>
        <source>稍等一下...</source>
        <translation>Bir dakika...</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message>
        <source>Delete the account「%1」?</source>
        <translation>&quot;%1&quot; hesabı silinsin mi?</translation>
    </message>
    <message>
        <source>The locally stored credentials will be removed. The account itself is not affected</source>
        <translation>Yerel olarak saklanan kimlik bilgileri kaldırılacak. Hesabın kendisi bundan etkilenmez</translation>
    </message>
    <message>
        <source>Wait a moment…</source>
        <translation>Bir dakika…</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message>
        <source>正在进行的任务将被中止，你确定要退出吗？</source>
        <translation>Devam eden görevler iptal edilecek. Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>最后的反悔机会</source>
        <translation>Fikrinizi değiştirmek için son şans</translation>
    </message>
    <message>
        <source>让我出去！</source>
        <translation>Beni dışarı çıkarın!</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location is used.</source>
        <translation>Yeni depolama konumunun kullanılabilmesi için başlatıcının yeniden başlatılması gerekiyor.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>The file will be deleted permanently — this is your last chance to change your mind</source>
        <translation>Dosya kalıcı olarak silinecek. Bu, fikrinizi değiştirmek için son şansınız</translation>
    </message>
    <message>
        <source>Could not delete: %1</source>
        <translation>Silinemedi: %1</translation>
    </message>
    <message>
        <source>The launcher must restart before the new storage location %1 is used.</source>
        <translation>Yeni depolama konumunun (%1) kullanılabilmesi için başlatıcının yeniden başlatılması gerekiyor.</translation>
    </message>
</context>
<context>
    <name>DownloadDescriptionPage</name>
    <message>
        <source>Download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet eklentisini indir</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.</source>
        <translation>Pelmo Ravlet eklentisi EasyTier üzerine kuruludur ve Scaffolding protokolünü uygular; bu sayede HMCL dahil birçok başka başlatıcıyla birlikte oynanabilir.</translation>
    </message>
    <message>
        <source>Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.</source>
        <translation>Pelmo Ravlet yalnızca P2P bağlantıları kullanır. Oda kurulduktan sonra üyeler birbirine doğrudan bağlanır; trafiğiniz hiçbir üçüncü taraf sunucu üzerinden aktarılmaz. Ne kadar iyi çalışacağı tüm katılımcıların ağ koşullarına bağlıdır.</translation>
    </message>
    <message>
        <source>Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.</source>
        <translation>Çok oyunculu oturumun tamamı boyunca ülkenizin ve bölgenizin tüm yasa ve düzenlemelerine kesinlikle uymanız gerektiğini lütfen unutmayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>İndirmeyi başlat</translation>
    </message>
    <message>
        <source>Rooms are not available in this build</source>
        <translation>Bu sürümde odalar kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>DownloadProgressPage</name>
    <message>
        <source>Stop download</source>
        <translation>İndirmeyi durdur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not reach the server.</source>
        <translation>Sunucuya ulaşılamadı.</translation>
    </message>
    <message>
        <source>The server answered with an error.</source>
        <translation>Sunucu bir hatayla yanıt verdi.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Sunucunun yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>A download failed.</source>
        <translation>Bir indirme başarısız oldu.</translation>
    </message>
    <message>
        <source>Another installation or launch is still running.</source>
        <translation>Başka bir kurulum veya başlatma hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Bir dosya okunamadı veya yazılamadı.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Disk salt okunur.</translation>
    </message>
    <message>
        <source>No suitable Java runtime was found.</source>
        <translation>Uygun bir Java çalışma ortamı bulunamadı.</translation>
    </message>
    <message>
        <source>The mod loader could not be installed.</source>
        <translation>Mod yükleyici kurulamadı.</translation>
    </message>
    <message>
        <source>The instance&apos;s files are damaged or incomplete.</source>
        <translation>Örneğin dosyaları bozuk veya eksik.</translation>
    </message>
    <message>
        <source>The instance no longer exists.</source>
        <translation>Örnek artık mevcut değil.</translation>
    </message>
    <message>
        <source>The account&apos;s sign-in could not be renewed.</source>
        <translation>Hesabın oturumu yenilenemedi.</translation>
    </message>
    <message>
        <source>The launch was cancelled.</source>
        <translation>Başlatma iptal edildi.</translation>
    </message>
    <message>
        <source>The world map could not be drawn.</source>
        <translation>Dünya haritası çizilemedi.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Bir şeyler ters gitti.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The sign-in was declined.</source>
        <translation>Oturum açma reddedildi.</translation>
    </message>
    <message>
        <source>The sign-in code has expired or is not valid. Try again.</source>
        <translation>Oturum açma kodunun süresi doldu veya kod geçersiz. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>This profile is no longer available.</source>
        <translation>Bu profil artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>No version of this project suits the instance.</source>
        <translation>Bu projenin hiçbir sürümü örneğe uymuyor.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Bu dosya okunamadı.</translation>
    </message>
    <message>
        <source>The stored accounts file could not be read or written.</source>
        <translation>Kayıtlı hesaplar dosyası okunamadı veya yazılamadı.</translation>
    </message>
    <message>
        <source>A web address is not valid.</source>
        <translation>Bir web adresi geçerli değil.</translation>
    </message>
    <message>
        <source>The request was cancelled.</source>
        <translation>İstek iptal edildi.</translation>
    </message>
    <message>
        <source>This project could not be found.</source>
        <translation>Bu proje bulunamadı.</translation>
    </message>
    <message>
        <source>An archive could not be unpacked.</source>
        <translation>Bir arşiv açılamadı.</translation>
    </message>
    <message>
        <source>This game version is not in the version list.</source>
        <translation>Bu oyun sürümü sürüm listesinde yok.</translation>
    </message>
    <message>
        <source>The game could not be installed.</source>
        <translation>Oyun kurulamadı.</translation>
    </message>
    <message>
        <source>The installation stopped before it finished.</source>
        <translation>Kurulum bitmeden durdu.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Oyun başlatılamadı.</translation>
    </message>
    <message>
        <source>The launch stopped before it finished.</source>
        <translation>Başlatma bitmeden durdu.</translation>
    </message>
    <message>
        <source>Another sign-in is still running.</source>
        <translation>Başka bir oturum açma hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>The sign-in stopped before it finished.</source>
        <translation>Oturum açma bitmeden durdu.</translation>
    </message>
    <message>
        <source>This account no longer exists.</source>
        <translation>Bu hesap artık mevcut değil.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be loaded.</source>
        <translation>Pelmo Ravlet eklentisi yüklenemedi.</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension reported an error.</source>
        <translation>Pelmo Ravlet eklentisi bir hata bildirdi.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Sunucu yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Sunucunun yanıt vermesi çok uzun sürdü.</translation>
    </message>
    <message>
        <source>The connection to the server was cut.</source>
        <translation>Sunucuyla bağlantı kesildi.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>Unreadable</source>
        <translation>Okunamıyor</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Örnek ayarları</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Modlar</translation>
    </message>
    <message>
        <source>Resource Packs</source>
        <translation>Kaynak Paketleri</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
    <message>
        <source>Modpacks</source>
        <translation>Mod Paketleri</translation>
    </message>
    <message>
        <source>Mod info</source>
        <translation>Mod bilgileri</translation>
    </message>
    <message>
        <source>Resource pack info</source>
        <translation>Kaynak paketi bilgileri</translation>
    </message>
    <message>
        <source>Modpack info</source>
        <translation>Mod paketi bilgileri</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Hesap ayrıntıları</translation>
    </message>
</context>
<context>
    <name>GlobeButton</name>
    <message>
        <source>Multiplayer</source>
        <translation>Çok Oyunculu</translation>
    </message>
</context>
<context>
    <name>GuestRoomPage</name>
    <message>
        <source>Leave group</source>
        <translation>Gruptan ayrıl</translation>
    </message>
</context>
<context>
    <name>HostBadge</name>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
</context>
<context>
    <name>HostRoomPage</name>
    <message>
        <source>Send the invite code below to your friends and remind them to enter it in the launcher to join the group.</source>
        <translation>Aşağıdaki davet kodunu arkadaşlarınıza gönderin ve gruba katılmak için kodu başlatıcıya girmelerini hatırlatın.</translation>
    </message>
    <message>
        <source>Invite code (click to copy)</source>
        <translation>Davet kodu (kopyalamak için tıklayın)</translation>
    </message>
    <message>
        <source>Close connection</source>
        <translation>Bağlantıyı kapat</translation>
    </message>
</context>
<context>
    <name>InstalledVersionLabel</name>
    <message>
        <source>Installed: %1</source>
        <translation>Kurulu: %1</translation>
    </message>
</context>
<context>
    <name>InstanceCard</name>
    <message>
        <source>Last played: </source>
        <translation>Son oynanma: </translation>
    </message>
</context>
<context>
    <name>InstanceGroupHeader</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>All instances</source>
        <translation>Tüm örnekler</translation>
    </message>
</context>
<context>
    <name>InstanceHeader</name>
    <message>
        <source>Repair game and launch</source>
        <translation>Oyunu onar ve başlat</translation>
    </message>
    <message>
        <source>no instance selected!</source>
        <translation>örnek seçilmedi!</translation>
    </message>
    <message>
        <source>Minecraft version</source>
        <translation>Minecraft sürümü</translation>
    </message>
    <message>
        <source>version</source>
        <translation>sürümü</translation>
    </message>
    <message>
        <source>Last played date</source>
        <translation>Son oynanma tarihi</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Oynama süresi</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Mods</source>
        <translation>Modlar</translation>
    </message>
    <message>
        <source>Resource packs</source>
        <translation>Kaynak paketleri</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
    <message>
        <source>Launch</source>
        <comment>start the game</comment>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>More launch options</source>
        <translation>Diğer başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Open instance folder</source>
        <translation>Örnek klasörünü aç</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Örneği sil</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Instance settings</source>
        <translation>Örnek ayarları</translation>
    </message>
</context>
<context>
    <name>InstanceListEmptyState</name>
    <message>
        <source>No matching instances</source>
        <translation>Eşleşen örnek yok</translation>
    </message>
    <message>
        <source>Consider creating a new instance</source>
        <translation>Yeni bir örnek oluşturmayı düşünebilirsiniz</translation>
    </message>
</context>
<context>
    <name>InstanceListToolbar</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Oynama süresi</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Son oynanma</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Grupsuz</translation>
    </message>
    <message>
        <source>Mod loader</source>
        <translation>Mod yükleyici</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>InstanceRemoval</name>
    <message>
        <source>The instance is removed for good; it does not go to the trash.</source>
        <translation>Örnek kalıcı olarak silinir; çöp kutusuna gitmez.</translation>
    </message>
    <message>
        <source>The game data goes to the trash, from where it can be restored.</source>
        <translation>Oyun verileri çöp kutusuna gider ve oradan geri yüklenebilir.</translation>
    </message>
    <message>
        <source>There is no trash for this folder: the game data is removed for good.</source>
        <translation>Bu klasörün çöp kutusu yok: oyun verileri kalıcı olarak silinir.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was reset completely; part of its game data is left. Confirm to finish the reset.</source>
        <translation>Başlatıcı, bu örnek tamamen sıfırlanmadan durdu; oyun verilerinin bir kısmı kaldı. Sıfırlamayı bitirmek için onaylayın.</translation>
    </message>
    <message>
        <source>The launcher stopped before this instance was deleted completely; part of it is left. Confirm to finish the deletion.</source>
        <translation>Başlatıcı, bu örnek tamamen silinmeden durdu; bir kısmı kaldı. Silmeyi bitirmek için onaylayın.</translation>
    </message>
    <message>
        <source>Moving %1 to the trash (%2 of %3)</source>
        <translation>%1 çöp kutusuna taşınıyor (%2 / %3)</translation>
    </message>
    <message>
        <source>Removing %1 (%2 of %3). Entries removed so far: %4</source>
        <translation>%1 siliniyor (%2 / %3). Şimdiye kadar silinen öğeler: %4</translation>
    </message>
    <message>
        <source>Left whole, as another disk or mount is there: %1.</source>
        <translation>Orada başka bir disk veya bağlama olduğu için olduğu gibi bırakıldı: %1.</translation>
    </message>
    <message>
        <source>Links removed, what they point to is kept: %1.</source>
        <translation>Bağlantılar silindi, gösterdikleri yer korundu: %1.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>It did not finish (%1).</source>
        <translation>Tamamlanmadı (%1).</translation>
    </message>
    <message>
        <source>Entries moved to the trash: %1.</source>
        <translation>Çöp kutusuna taşınan öğeler: %1.</translation>
    </message>
    <message>
        <source>Entries removed: %1.</source>
        <translation>Silinen öğeler: %1.</translation>
    </message>
    <message>
        <source>Still in the folder: %1.</source>
        <translation>Hâlâ klasörde: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was deleted for good.</source>
        <translation>%1 örneği kalıcı olarak silindi.</translation>
    </message>
    <message>
        <source>The game data of %1 was moved to the trash.</source>
        <translation>%1 örneğinin oyun verileri çöp kutusuna taşındı.</translation>
    </message>
    <message>
        <source>The game data of %1 was removed for good.</source>
        <translation>%1 örneğinin oyun verileri kalıcı olarak silindi.</translation>
    </message>
    <message>
        <source>Stopping at the next entry…</source>
        <translation>Bir sonraki öğede durduruluyor…</translation>
    </message>
    <message>
        <source>Partly removed: %1.</source>
        <translation>Kısmen silindi: %1.</translation>
    </message>
    <message>
        <source>The instance %1 was a link to a folder elsewhere: only the link was removed, and the files it points to are kept.</source>
        <translation>%1 örneği başka bir yerdeki klasöre giden bir bağlantıydı: yalnızca bağlantı silindi, gösterdiği dosyalar korundu.</translation>
    </message>
    <message>
        <source>游戏时间：</source>
        <translation>Oynama süresi: </translation>
    </message>
    <message>
        <source>是否确认删除此实例？实例下存档、资源包、Mod 等文件也将永久丢失 (真的很久！)</source>
        <translation>Bu örnek silinsin mi? Örneğe ait kayıtlar, kaynak paketleri, modlar ve diğer dosyalar kalıcı olarak kaybolacak (gerçekten sonsuza dek!)</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to reset this instance; nothing was removed. Confirm to reset it.</source>
        <translation>Başlatıcı, bu örneği sıfırlamak üzereyken durdu; hiçbir şey kaldırılmadı. Sıfırlamak için onaylayın.</translation>
    </message>
    <message>
        <source>The launcher stopped as it was about to delete this instance; nothing was removed. Confirm to delete it.</source>
        <translation>Başlatıcı, bu örneği silmek üzereyken durdu; hiçbir şey kaldırılmadı. Silmek için onaylayın.</translation>
    </message>
    <message>
        <source>The launcher cannot keep a record of this in its data folder (%1): if it is cut short, the next start will not know. Confirm to go on all the same.</source>
        <translation>Başlatıcı bunun kaydını veri klasöründe tutamıyor (%1): yarıda kesilirse bir sonraki başlatma bunu bilemez. Yine de devam etmek için onaylayın.</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsHeaderCard</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>InstanceSettingsOverlay</name>
    <message>
        <source>Instance settings</source>
        <translation>Örnek ayarları</translation>
    </message>
    <message>
        <source>The settings of the instance %1 could not be saved (%2). Your changes are kept, and the launcher tries again.</source>
        <translation>%1 örneğinin ayarları kaydedilemedi (%2). Değişiklikleriniz korunuyor ve başlatıcı yeniden deneyecek.</translation>
    </message>
</context>
<context>
    <name>InstanceSummaryCard</name>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>InviteCodeField</name>
    <message>
        <source>Copied!</source>
        <translation>Kopyalandı!</translation>
    </message>
</context>
<context>
    <name>InviteCodePage</name>
    <message>
        <source>Enter the invite code your friend sent you to connect</source>
        <translation>Bağlanmak için arkadaşınızın gönderdiği davet kodunu girin</translation>
    </message>
    <message>
        <source>Invite code format: U/BBBB-AAAA-KKKK-AAAA</source>
        <translation>Davet kodu biçimi: U/BBBB-AAAA-KKKK-AAAA</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Davet kodu</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeEmptyRow</name>
    <message>
        <source>No installed Java runtimes detected</source>
        <translation>Kurulu Java çalışma ortamı bulunamadı</translation>
    </message>
    <message>
        <source>After enabling &quot;Auto-install Java runtime&quot;, Pelmo Launcher will automatically download the required Java from Mojang servers</source>
        <translation>&quot;Java çalışma ortamını otomatik kur&quot; seçeneğini etkinleştirdiğinizde Pelmo Launcher gerekli Java&apos;yı Mojang sunucularından otomatik olarak indirir</translation>
    </message>
</context>
<context>
    <name>JavaRuntimeErrorRow</name>
    <message>
        <source>Scan failed</source>
        <translation>Tarama başarısız oldu</translation>
    </message>
</context>
<context>
    <name>JavaScanRow</name>
    <message>
        <source>Scanning for installed Java runtimes</source>
        <translation>Kurulu Java çalışma ortamları aranıyor</translation>
    </message>
</context>
<context>
    <name>JoiningPage</name>
    <message>
        <source>Trying to join the group...</source>
        <translation>Gruba katılmaya çalışılıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>LanScanPage</name>
    <message>
        <source>Start the game, open a single-player save and press ESC, then choose &quot;Open to LAN&quot;.</source>
        <translation>Oyunu başlatın, tek oyunculu bir dünya açıp ESC tuşuna basın, ardından &quot;LAN&apos;a Aç&quot; seçeneğini seçin.</translation>
    </message>
    <message>
        <source>The room code appears once a Minecraft world has been found.</source>
        <translation>Bir Minecraft dünyası bulunduğunda oda kodu görünecek.</translation>
    </message>
    <message>
        <source>Scanning for LAN worlds...</source>
        <translation>LAN dünyaları taranıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>LaunchView</name>
    <message>
        <source>Auth service</source>
        <translation>Kimlik doğrulama hizmeti</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message>
        <source>Preparing download</source>
        <translation>İndirme hazırlanıyor</translation>
    </message>
    <message>
        <source>Refreshing account</source>
        <translation>Hesap yenileniyor</translation>
    </message>
    <message>
        <source>Verifying game files</source>
        <translation>Oyun dosyaları doğrulanıyor</translation>
    </message>
    <message>
        <source>Downloading game files %1 / %2</source>
        <translation>Oyun dosyaları indiriliyor %1 / %2</translation>
    </message>
    <message>
        <source>Checking Java runtime</source>
        <translation>Java çalışma ortamı denetleniyor</translation>
    </message>
    <message>
        <source>Downloading Java %1/%2</source>
        <translation>Java indiriliyor %1/%2</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 kuruluyor</translation>
    </message>
    <message>
        <source>Downloading %1 installer</source>
        <translation>%1 kurulum programı indiriliyor</translation>
    </message>
    <message>
        <source>Downloading dependencies</source>
        <translation>Bağımlılıklar indiriliyor</translation>
    </message>
    <message>
        <source>Running %1 installer: %2</source>
        <translation>%1 kurulum programı çalışıyor: %2</translation>
    </message>
    <message>
        <source>Preparing to launch</source>
        <translation>Başlatmaya hazırlanılıyor</translation>
    </message>
    <message>
        <source>Generating launch script</source>
        <translation>Başlatma betiği oluşturuluyor</translation>
    </message>
    <message>
        <source>Waiting for game process to start</source>
        <translation>Oyun sürecinin başlaması bekleniyor</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Oyun başlatıldı</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Search or type a command…</source>
        <translation>Arayın veya bir komut yazın…</translation>
    </message>
</context>
<context>
    <name>MicrosoftErrorPanel</name>
    <message>
        <source>Login failed: %1</source>
        <translation>Giriş başarısız: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MicrosoftProgressPanel</name>
    <message>
        <source>Preparing to log in</source>
        <translation>Giriş için hazırlanılıyor</translation>
    </message>
    <message>
        <source>Requesting a device code</source>
        <translation>Cihaz kodu isteniyor</translation>
    </message>
    <message>
        <source>Getting the access token</source>
        <translation>Erişim belirteci alınıyor</translation>
    </message>
    <message>
        <source>Signing in to Xbox</source>
        <translation>Xbox&apos;ta oturum açılıyor</translation>
    </message>
    <message>
        <source>Verifying XSTS</source>
        <translation>XSTS doğrulanıyor</translation>
    </message>
    <message>
        <source>Getting the Minecraft access token</source>
        <translation>Minecraft erişim belirteci alınıyor</translation>
    </message>
    <message>
        <source>Getting the game profile</source>
        <translation>Oyun profili alınıyor</translation>
    </message>
    <message>
        <source>Saving the account</source>
        <translation>Hesap kaydediliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ModLoaderChooser</name>
    <message>
        <source>No versions of this loader for this Minecraft version</source>
        <translation>Bu Minecraft sürümü için bu yükleyicinin sürümü yok</translation>
    </message>
</context>
<context>
    <name>ModpacksPage</name>
    <message>
        <source>Modpacks</source>
        <translation>Mod Paketleri</translation>
    </message>
</context>
<context>
    <name>ModsPage</name>
    <message>
        <source>Mods</source>
        <translation>Modlar</translation>
    </message>
    <message>
        <source>Consider downloading some mods from the internet</source>
        <translation>İnternetten birkaç mod indirmeyi düşünebilirsiniz</translation>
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
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hide window (connection stays open)</source>
        <translation>Pencereyi gizle (bağlantı açık kalır)</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Tamamlandı!</translation>
    </message>
    <message>
        <source>Downloading the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet eklentisi indiriliyor</translation>
    </message>
    <message>
        <source>Preparing to download the Pelmo Ravlet extension</source>
        <translation>Pelmo Ravlet eklentisini indirmeye hazırlanılıyor</translation>
    </message>
    <message>
        <source>The Pelmo Ravlet extension could not be downloaded</source>
        <translation>Pelmo Ravlet eklentisi indirilemedi</translation>
    </message>
</context>
<context>
    <name>MultiplayerFrame</name>
    <message>
        <source>Multiplayer</source>
        <translation>Çok Oyunculu</translation>
    </message>
</context>
<context>
    <name>MusicPanel</name>
    <message>
        <source>No music</source>
        <translation>Müzik yok</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Karıştır</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Müzik klasörünü aç</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Çalma listesi</translation>
    </message>
</context>
<context>
    <name>NoAccountButton</name>
    <message>
        <source>Not logged in</source>
        <translation>Giriş yapılmadı</translation>
    </message>
</context>
<context>
    <name>NoAccountCard</name>
    <message>
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>No account selected</source>
        <translation>Hesap seçilmedi</translation>
    </message>
</context>
<context>
    <name>NoCapesText</name>
    <message>
        <source>No capes available</source>
        <translation>Kullanılabilir pelerin yok</translation>
    </message>
</context>
<context>
    <name>NoLaunchesText</name>
    <message>
        <source>No launches recorded yet</source>
        <translation>Henüz başlatma kaydı yok</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Cancel launch</source>
        <translation>Başlatmayı iptal et</translation>
    </message>
</context>
<context>
    <name>OfflineProfileForm</name>
    <message>
        <source>Log in without any auth service. Skins are usually invisible in multiplayer, and servers with online-mode enabled will not let you join.</source>
        <translation>Herhangi bir kimlik doğrulama hizmeti olmadan giriş yapın. Çok oyunculu oyunda skin&apos;ler genellikle görünmez ve online-mode etkin sunucular katılmanıza izin vermez.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Enable advanced settings</source>
        <translation>Gelişmiş ayarları etkinleştir</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>The UUID you entered is not valid</source>
        <translation>Girdiğiniz UUID geçerli değil</translation>
    </message>
    <message>
        <source>The unique identifier of a Minecraft player</source>
        <translation>Bir Minecraft oyuncusunun benzersiz kimliği</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create offline profile</source>
        <translation>Çevrimdışı profil oluştur</translation>
    </message>
    <message>
        <source>The profile could not be saved: %1</source>
        <translation>Profil kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>OptionRows</name>
    <message>
        <source>Launch options</source>
        <translation>Başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Quit launcher after launching game</source>
        <translation>Oyun başlatıldıktan sonra başlatıcıdan çık</translation>
    </message>
    <message>
        <source>The launcher will not attempt to verify or repair game files before launching</source>
        <translation>Başlatıcı, oyunu başlatmadan önce oyun dosyalarını doğrulamaya veya onarmaya çalışmaz</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Arka plan resmi ayarla</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Background image darkness</source>
        <translation>Arka plan resmi karartması</translation>
    </message>
    <message>
        <source>Use instance background as launcher background</source>
        <translation>Örnek arka planını başlatıcıda da kullan</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 seçildi</translation>
    </message>
    <message>
        <source>Enable instance-specific settings</source>
        <translation>Örneğe özel ayarları etkinleştir</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Pencere boyutu</translation>
    </message>
    <message>
        <source>Initial game window size</source>
        <translation>Oyun penceresinin başlangıç boyutu</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Skip game file check</source>
        <translation>Oyun dosyası denetimini atla</translation>
    </message>
    <message>
        <source>Auto-allocate memory</source>
        <translation>Belleği otomatik ayır</translation>
    </message>
    <message>
        <source>Manual memory allocation</source>
        <translation>Elle bellek ayırma</translation>
    </message>
    <message>
        <source>Manually set the maximum Java heap size. Takes effect when auto-allocation is disabled</source>
        <translation>Azami Java yığın boyutunu elle ayarlayın. Otomatik ayırma devre dışıyken geçerlidir</translation>
    </message>
    <message>
        <source>Advanced launch options</source>
        <translation>Gelişmiş başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Java garbage collector</source>
        <translation>Java çöp toplayıcısı</translation>
    </message>
    <message>
        <source>Extra JVM arguments</source>
        <translation>Ek JVM argümanları</translation>
    </message>
    <message>
        <source>Appended after default JVM arguments</source>
        <translation>Varsayılan JVM argümanlarının sonuna eklenir</translation>
    </message>
    <message>
        <source>Extra game arguments</source>
        <translation>Ek oyun argümanları</translation>
    </message>
    <message>
        <source>Additional arguments for the game</source>
        <translation>Oyun için ek argümanlar</translation>
    </message>
    <message>
        <source>Extra class paths</source>
        <translation>Ek sınıf yolları</translation>
    </message>
    <message>
        <source>Separated by semicolons on Windows, colons on other systems</source>
        <translation>Windows&apos;ta noktalı virgülle, diğer sistemlerde iki nokta üst üste ile ayrılır</translation>
    </message>
    <message>
        <source>Execute before launch</source>
        <translation>Başlatmadan önce çalıştır</translation>
    </message>
    <message>
        <source>Added before the launch command</source>
        <translation>Başlatma komutundan önce eklenir</translation>
    </message>
    <message>
        <source>Wrap command</source>
        <translation>Sarmalayıcı komut</translation>
    </message>
    <message>
        <source>Added at the beginning of the launch command</source>
        <translation>Başlatma komutunun başına eklenir</translation>
    </message>
    <message>
        <source>Execute after launch</source>
        <translation>Başlatmadan sonra çalıştır</translation>
    </message>
    <message>
        <source>Added at the end of the launch script</source>
        <translation>Başlatma betiğinin sonuna eklenir</translation>
    </message>
    <message>
        <source>Ignore invalid Minecraft certificates</source>
        <translation>Geçersiz Minecraft sertifikalarını yok say</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments</source>
        <translation>JVM argümanlarına -Dfml.ignoreInvalidMinecraftCertificates=true ekler</translation>
    </message>
    <message>
        <source>Ignore patch discrepancies</source>
        <translation>Yama uyuşmazlıklarını yok say</translation>
    </message>
    <message>
        <source>Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments</source>
        <translation>JVM argümanlarına -Dfml.ignorePatchDiscrepancies=true ekler</translation>
    </message>
    <message>
        <source>Delete instance</source>
        <translation>Örneği sil</translation>
    </message>
    <message>
        <source>Deleting this instance will permanently lose all saves, resource packs, and other game data</source>
        <translation>Bu örneği silerseniz tüm kayıtlar, kaynak paketleri ve diğer oyun verileri kalıcı olarak kaybolur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Update channel</source>
        <translation>Güncelleme kanalı</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Veri depolama</translation>
    </message>
    <message>
        <source>Manage installed Java runtimes</source>
        <translation>Kurulu Java çalışma ortamlarını yönet</translation>
    </message>
    <message>
        <source>Disabling a Java installation prevents the launcher from using it to launch the game</source>
        <translation>Bir Java kurulumunun devre dışı bırakılması, başlatıcının oyunu başlatmak için onu kullanmasını engeller</translation>
    </message>
    <message>
        <source>Follow system</source>
        <translation>Sistemi takip et</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Başlatıcı verileri</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft kurulumu</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Örnekler ve oyun verileri</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>Background parallax</source>
        <translation>Arka plan paralaksı</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Arka plan müziği</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Renk şeması</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Sistemin karanlık modunu takip et</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Sistem açık moddayken Latte, aksi hâlde Mocha kullanılır</translation>
    </message>
    <message>
        <source>Custom background image</source>
        <translation>Özel arka plan resmi</translation>
    </message>
    <message>
        <source>Select an image as the launcher background. Instance backgrounds take priority</source>
        <translation>Başlatıcı arka planı olarak bir resim seçin. Örnek arka planları önceliklidir</translation>
    </message>
    <message>
        <source>3D background camera movement</source>
        <translation>3B arka plan kamera hareketi</translation>
    </message>
    <message>
        <source>When disabled, the camera stops moving forward and the background stops updating after rendering, completely eliminating background overhead</source>
        <translation>Devre dışıyken kamera ileri hareket etmeyi bırakır ve arka plan çizildikten sonra güncellenmez; böylece arka planın yükü tamamen ortadan kalkar</translation>
    </message>
    <message>
        <source>When disabled, the background no longer moves with the mouse</source>
        <translation>Devre dışıyken arka plan artık fareyle birlikte hareket etmez</translation>
    </message>
    <message>
        <source>Enable background music</source>
        <translation>Arka plan müziğini etkinleştir</translation>
    </message>
    <message>
        <source>Play background music in the launcher.</source>
        <translation>Başlatıcıda arka plan müziği çalar.</translation>
    </message>
    <message>
        <source>Resume on start</source>
        <translation>Açılışta kaldığı yerden devam et</translation>
    </message>
    <message>
        <source>Resume the last track and its progress when the application starts.</source>
        <translation>Uygulama açıldığında son parçayı kaldığı yerden sürdürür.</translation>
    </message>
    <message>
        <source>Audio visualizer</source>
        <translation>Ses görselleştirici</translation>
    </message>
    <message>
        <source>Show audio visualization at the bottom of the game page.</source>
        <translation>Oyun sayfasının altında ses görselleştirmesi gösterir.</translation>
    </message>
    <message>
        <source>Pause on game launch</source>
        <translation>Oyun başlatılınca duraklat</translation>
    </message>
    <message>
        <source>Automatically pause background music when the game finishes launching.</source>
        <translation>Oyunun başlatılması tamamlandığında arka plan müziğini otomatik olarak duraklatır.</translation>
    </message>
    <message>
        <source>Open music folder</source>
        <translation>Müzik klasörünü aç</translation>
    </message>
    <message>
        <source>Place the music you want to play in this folder.</source>
        <translation>Çalmak istediğiniz müzikleri bu klasöre koyun.</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Ana ses düzeyi</translation>
    </message>
    <message>
        <source>Master volume (window inactive)</source>
        <translation>Ana ses düzeyi (pencere etkin değilken)</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>İndirme seçenekleri</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Azami bağlantı sayısı</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed!</source>
        <translation>Sunuculara aynı anda açılan bağlantı sayısını sınırlar. Yalnızca kurulum sırasındaki indirmeler için geçerlidir. Çok yüksek bir değer hızı düşürebilir!</translation>
    </message>
    <message>
        <source>Max download speed (B/s)</source>
        <translation>Azami indirme hızı (B/s)</translation>
    </message>
    <message>
        <source>Limit download speed. Only applies to downloads during installation. Must be greater than 1024 to take effect. Set to 0 to disable</source>
        <translation>İndirme hızını sınırlar. Yalnızca kurulum sırasındaki indirmeler için geçerlidir. Etkili olması için 1024&apos;ten büyük olmalıdır. Devre dışı bırakmak için 0 girin</translation>
    </message>
    <message>
        <source>Mirror servers</source>
        <translation>Yansı sunucuları</translation>
    </message>
    <message>
        <source>Download game files from alternative sources</source>
        <translation>Oyun dosyalarını alternatif kaynaklardan indir</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use system proxy (requires app restart)</source>
        <translation>Sistem proxy&apos;sini kullan (yeniden başlatma gerekir)</translation>
    </message>
    <message>
        <source>Currently only proxy via environment variables is supported</source>
        <translation>Şu anda yalnızca ortam değişkenleri üzerinden proxy desteklenir</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Release update reminder</source>
        <translation>Kararlı sürüm hatırlatıcısı</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft release is published</source>
        <translation>Yeni bir Minecraft kararlı sürümü yayımlandığında hatırlatma penceresi göster</translation>
    </message>
    <message>
        <source>Snapshot update reminder</source>
        <translation>Anlık görüntü hatırlatıcısı</translation>
    </message>
    <message>
        <source>Show a reminder dialog when a Minecraft snapshot is published</source>
        <translation>Yeni bir Minecraft anlık görüntüsü yayımlandığında hatırlatma penceresi göster</translation>
    </message>
    <message>
        <source>Auto-change game language</source>
        <translation>Oyun dilini otomatik değiştir</translation>
    </message>
    <message>
        <source>Set the game language to your launcher language on first launch</source>
        <translation>İlk başlatmada oyun dilini başlatıcının diline ayarlar</translation>
    </message>
    <message>
        <source>High contrast mode</source>
        <translation>Yüksek karşıtlık modu</translation>
    </message>
    <message>
        <source>Enable high contrast mode for the current theme (if available)</source>
        <translation>Geçerli tema için yüksek karşıtlık modunu etkinleştir (varsa)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Submit feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Open a GitHub Issue. Remember to upload launcher logs when reporting bugs</source>
        <translation>GitHub&apos;da bir Issue açın. Hata bildirirken başlatıcı günlüklerini yüklemeyi unutmayın</translation>
    </message>
    <message>
        <source>View source code</source>
        <translation>Kaynak kodunu görüntüle</translation>
    </message>
    <message>
        <source>View the launcher source code on GitHub</source>
        <translation>Başlatıcının kaynak kodunu GitHub&apos;da görüntüleyin</translation>
    </message>
    <message>
        <source>View launcher logs</source>
        <translation>Başlatıcı günlüklerini görüntüle</translation>
    </message>
    <message>
        <source>Open the launcher log folder. Please upload logs when reporting issues</source>
        <translation>Başlatıcının günlük klasörünü açın. Sorun bildirirken lütfen günlükleri yükleyin</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Hazırlayanlar</translation>
    </message>
    <message>
        <source>The UI interaction style of Pelmo Launcher is inspired by %1</source>
        <translation>Pelmo Launcher&apos;ın arayüz etkileşim tarzı %1 projesinden esinlenmiştir</translation>
    </message>
    <message>
        <source>The four built-in color schemes of Pelmo Launcher come from Catppuccin</source>
        <translation>Pelmo Launcher&apos;ın dört yerleşik renk şeması Catppuccin&apos;den gelir</translation>
    </message>
    <message>
        <source>BMCLAPI mirrors Minecraft downloads; it can be added to the mirror lists in config.toml to speed up downloads of some Minecraft resources</source>
        <translation>BMCLAPI, Minecraft indirmeleri için bir yansı sunar; bazı Minecraft kaynaklarının indirilmesini hızlandırmak için config.toml dosyasındaki yansı listelerine eklenebilir</translation>
    </message>
    <message>
        <source>Auto-install Java runtime</source>
        <translation>Java çalışma ortamını otomatik kur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Otomatik güncelleme</translation>
    </message>
    <message>
        <source>Automatically download and install updates when available</source>
        <translation>Güncellemeler çıktığında otomatik olarak indir ve kur</translation>
    </message>
    <message>
        <source>Updates are provided by your package manager</source>
        <translation>Güncellemeler paket yöneticiniz tarafından sağlanır</translation>
    </message>
    <message>
        <source>Controls how frequently the launcher receives updates</source>
        <translation>Başlatıcının ne sıklıkla güncelleme alacağını belirler</translation>
    </message>
    <message>
        <source>Open setup wizard</source>
        <translation>Kurulum sihirbazını aç</translation>
    </message>
    <message>
        <source>The setup wizard guides you through basic launcher settings</source>
        <translation>Kurulum sihirbazı, başlatıcının temel ayarlarında size yol gösterir</translation>
    </message>
    <message>
        <source>When enabled, the launcher will automatically download the appropriate Java runtime before launching. When disabled, only system-installed Java will be used</source>
        <translation>Etkinleştirildiğinde başlatıcı, oyunu başlatmadan önce uygun Java çalışma ortamını otomatik olarak indirir. Devre dışıyken yalnızca sistemde kurulu Java kullanılır</translation>
    </message>
    <message>
        <source>W</source>
        <comment>window width</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <comment>window height</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Limit the number of simultaneous connections to servers. Only applies to downloads during installation. Setting too high may reduce speed! Downloads use %1 at a time.</source>
        <translation>Sunuculara aynı anda açılan bağlantı sayısını sınırlar. Yalnızca kurulum sırasındaki indirmeler için geçerlidir. Çok yüksek bir değer hızı düşürebilir! İndirmeler aynı anda %1 tane yapılır.</translation>
    </message>
    <message>
        <source>Reset instance</source>
        <translation>Örneği sıfırla</translation>
    </message>
    <message>
        <source>Resetting this instance will lose all saves, resource packs, and other game data. Only instance configuration will be preserved</source>
        <translation>Bu örneği sıfırlarsanız tüm kayıtlar, kaynak paketleri ve diğer oyun verileri kaybolur. Yalnızca örnek yapılandırması korunur</translation>
    </message>
</context>
<context>
    <name>OptionStepper</name>
    <message>
        <source>Increase %1</source>
        <translation>%1: artır</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1: azalt</translation>
    </message>
</context>
<context>
    <name>OptionWindowSize</name>
    <message>
        <source>Window width</source>
        <translation>Pencere genişliği</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>Pencere yüksekliği</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Close %1</source>
        <translation>%1: kapat</translation>
    </message>
</context>
<context>
    <name>PaletteEntryRow</name>
    <message>
        <source>Commands</source>
        <translation>Komutlar</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Örnekler</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Arama sonuçları</translation>
    </message>
    <message>
        <source>Launch instance</source>
        <translation>Örneği başlat</translation>
    </message>
    <message>
        <source>Create instance</source>
        <translation>Örnek oluştur</translation>
    </message>
    <message>
        <source>Add game profile</source>
        <translation>Oyun profili ekle</translation>
    </message>
    <message>
        <source>Search on Modrinth</source>
        <translation>Modrinth&apos;te ara</translation>
    </message>
    <message>
        <source>Search on CurseForge</source>
        <translation>CurseForge&apos;da ara</translation>
    </message>
    <message>
        <source>Modpack</source>
        <translation>Mod paketi</translation>
    </message>
    <message>
        <source>Resource Pack</source>
        <translation>Kaynak paketi</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Gölgelendirici</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>%1 tarafından</translation>
    </message>
</context>
<context>
    <name>PaletteQueryPlaceholder</name>
    <message>
        <source>Select an instance to launch…</source>
        <translation>Başlatılacak örneği seçin…</translation>
    </message>
    <message>
        <source>Search on CurseForge…</source>
        <translation>CurseForge&apos;da ara…</translation>
    </message>
    <message>
        <source>Search on Modrinth…</source>
        <translation>Modrinth&apos;te ara…</translation>
    </message>
    <message>
        <source>Search commands or instances…</source>
        <translation>Komut veya örnek arayın…</translation>
    </message>
</context>
<context>
    <name>PaletteSearchStatus</name>
    <message>
        <source>Type keywords to search on CurseForge</source>
        <translation>CurseForge&apos;da aramak için anahtar kelimeler yazın</translation>
    </message>
    <message>
        <source>Type keywords to search on Modrinth</source>
        <translation>Modrinth&apos;te aramak için anahtar kelimeler yazın</translation>
    </message>
    <message>
        <source>Search failed, please try again</source>
        <translation>Arama başarısız oldu, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>No matching results</source>
        <translation>Eşleşen sonuç yok</translation>
    </message>
</context>
<context>
    <name>PickedPicture</name>
    <message>
        <source>“%1” is not a picture the launcher can read, so the background image was not changed.</source>
        <translation>&quot;%1&quot; başlatıcının okuyabildiği bir resim değil, bu yüzden arka plan resmi değiştirilmedi.</translation>
    </message>
    <message>
        <source>“%1” is damaged, incomplete or too large to show, so the background image was not changed.</source>
        <translation>&quot;%1&quot; bozuk, eksik ya da gösterilemeyecek kadar büyük, bu yüzden arka plan resmi değiştirilmedi.</translation>
    </message>
    <message>
        <source>“%1” could not be copied (%2), so the background image was not changed.</source>
        <translation>&quot;%1&quot; kopyalanamadı (%2), bu yüzden arka plan resmi değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>PlayerList</name>
    <message>
        <source>Waiting for other players to join...</source>
        <translation>Diğer oyuncuların katılması bekleniyor...</translation>
    </message>
</context>
<context>
    <name>PlaylistPopover</name>
    <message>
        <source>Nothing here</source>
        <translation>Burada bir şey yok</translation>
    </message>
</context>
<context>
    <name>RecentActivitySection</name>
    <message>
        <source>Recent activity</source>
        <translation>Son etkinlik</translation>
    </message>
</context>
<context>
    <name>RecentLaunchRow</name>
    <message>
        <source>launched</source>
        <translation>başlattı</translation>
    </message>
</context>
<context>
    <name>ResourcePacksPage</name>
    <message>
        <source>Resource Packs</source>
        <translation>Kaynak Paketleri</translation>
    </message>
    <message>
        <source>Consider downloading some resource packs from the internet</source>
        <translation>İnternetten birkaç kaynak paketi indirmeyi düşünebilirsiniz</translation>
    </message>
</context>
<context>
    <name>RoomChoicePage</name>
    <message>
        <source>How well multiplayer works depends on your network environment and the other participants&apos;. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.</source>
        <translation>Çok oyunculu oyunun ne kadar iyi çalışacağı sizin ve diğer katılımcıların ağ ortamına bağlıdır. Başarısız olursa NAT türünüzü iyileştirmeyi deneyin veya başarı şansını artırmak için IPv6 destekli bir ağa bağlanın.</translation>
    </message>
    <message>
        <source>Create a group</source>
        <translation>Grup oluştur</translation>
    </message>
    <message>
        <source>Create a group and get an invite code</source>
        <translation>Bir grup oluşturun ve davet kodu alın</translation>
    </message>
    <message>
        <source>Join a group</source>
        <translation>Gruba katıl</translation>
    </message>
    <message>
        <source>Join with an invite code and enter the world</source>
        <translation>Davet koduyla katılın ve dünyaya girin</translation>
    </message>
</context>
<context>
    <name>RoomManagerPage</name>
    <message>
        <source>Pelmo Ravlet cross-LAN multiplayer</source>
        <translation>Pelmo Ravlet – ağlar arası çok oyunculu</translation>
    </message>
    <message>
        <source>Your network environment: %1</source>
        <translation>Ağ ortamınız: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>SavesPage</name>
    <message>
        <source>Saves</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>No results match the current filter</source>
        <translation>Geçerli filtreyle eşleşen sonuç yok</translation>
    </message>
    <message>
        <source>Consider launching the game and creating some saves</source>
        <translation>Oyunu başlatıp birkaç kayıt oluşturmayı düşünebilirsiniz</translation>
    </message>
</context>
<context>
    <name>ScreenshotsPage</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Ekran görüntüsü yok</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Previous screenshot</source>
        <translation>Önceki ekran görüntüsü</translation>
    </message>
    <message>
        <source>Next screenshot</source>
        <translation>Sonraki ekran görüntüsü</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1: kapat</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
</context>
<context>
    <name>SettingsRowControl</name>
    <message>
        <source>Decrease</source>
        <translation>Azalt</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Artır</translation>
    </message>
</context>
<context>
    <name>SettingsRowTitleMarker</name>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanlara döndür</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Başlatma</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The new folder lies inside the current one, or around it</source>
        <translation>Yeni klasör mevcut klasörün içinde ya da onu kapsıyor</translation>
    </message>
    <message>
        <source>The new folder cannot be written</source>
        <translation>Yeni klasöre yazılamıyor</translation>
    </message>
    <message>
        <source>The new folder has too little free space</source>
        <translation>Yeni klasörde yeterli boş alan yok</translation>
    </message>
    <message>
        <source>The new folder already holds an entry of the same name</source>
        <translation>Yeni klasörde aynı adda bir öğe zaten var</translation>
    </message>
    <message>
        <source>Moving the data failed: %1</source>
        <translation>Veriler taşınamadı: %1</translation>
    </message>
    <message>
        <source>The data cannot move while a game or an installation runs</source>
        <translation>Bir oyun veya kurulum çalışırken veriler taşınamaz</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bir resim seçin</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 Your changes are kept, and the launcher tries again.</source>
        <translation>Ayarlar kaydedilemedi: %1 Değişiklikleriniz korunuyor ve başlatıcı yeniden deneyecek.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1). It was kept as %2, and the launcher starts with the default settings.</source>
        <translation>Ayar dosyası okunamadı (%1). Dosya %2 olarak saklandı ve başlatıcı varsayılan ayarlarla açılıyor.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The launcher uses the default settings in this run and leaves the file as it is.</source>
        <translation>Ayar dosyası %1 okunamadı (%2). Başlatıcı bu çalıştırmada varsayılan ayarları kullanıyor ve dosyayı olduğu gibi bırakıyor.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1). It was kept as %2; the launcher uses its default folders until you choose others.</source>
        <translation>Depolama konumları dosyası okunamadı (%1). Dosya %2 olarak saklandı; siz başka klasörler seçene kadar başlatıcı varsayılan klasörlerini kullanır.</translation>
    </message>
    <message>
        <source>The storage locations file could not be read (%1) and could not be kept aside (%2). The launcher uses its default folders and does not write over the file.</source>
        <translation>Depolama konumları dosyası okunamadı (%1) ve kenara alınamadı (%2). Başlatıcı varsayılan klasörlerini kullanır ve dosyanın üzerine yazmaz.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2). The file was kept as %3; choose the folder again to move it.</source>
        <translation>Sonraya ertelenen taşıma %1 konumundan okunamadı (%2). Dosya %3 olarak saklandı; taşımak için klasörü yeniden seçin.</translation>
    </message>
    <message>
        <source>The move put off for later could not be read from %1 (%2) and could not be kept aside (%3). The file is left as it is.</source>
        <translation>Sonraya ertelenen taşıma %1 konumundan okunamadı (%2) ve dosya kenara alınamadı (%3). Dosya olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. It has now been completed.</source>
        <translation>Verilerin %1 konumuna taşınması yarıda kesildi. Taşıma şimdi tamamlandı.</translation>
    </message>
    <message>
        <source>A move of the data to %1 was interrupted. The data is back in %2.</source>
        <translation>Verilerin %1 konumuna taşınması yarıda kesildi. Veriler yeniden %2 konumunda.</translation>
    </message>
    <message>
        <source>A move of the data was interrupted and could be neither completed nor undone: %1. Nothing was removed.</source>
        <translation>Verilerin taşınması yarıda kesildi; ne tamamlanabildi ne de geri alınabildi: %1. Hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>Left in the old place, as another disk or mount is there: %1</source>
        <translation>Orada başka bir disk veya bağlama olduğu için eski yerinde bırakıldı: %1</translation>
    </message>
</context>
<context>
    <name>SetupAccountStep</name>
    <message>
        <source>Account added!</source>
        <translation>Hesap eklendi!</translation>
    </message>
    <message>
        <source>The following profile has been set as default. The launcher will use this profile to log in to the game when no profile is assigned to an instance</source>
        <translation>Aşağıdaki profil varsayılan olarak ayarlandı. Bir örneğe profil atanmadığında başlatıcı oyuna bu profille giriş yapar</translation>
    </message>
</context>
<context>
    <name>SetupImportStep</name>
    <message>
        <source>Import instances</source>
        <translation>Örnekleri içe aktar</translation>
    </message>
    <message>
        <source>Import previously played instances from other launchers to get started quickly</source>
        <translation>Daha önce oynanan örnekleri diğer başlatıcılardan içe aktararak hızlıca başlayın</translation>
    </message>
    <message>
        <source>If you&apos;re new to Minecraft, you can also create a blank instance with the latest version right away</source>
        <translation>Minecraft&apos;ta yeniyseniz, en son sürümle hemen boş bir örnek de oluşturabilirsiniz</translation>
    </message>
    <message>
        <source>Neither the release instance nor the snapshot instance could be created, so setup is not finished yet.</source>
        <translation>Ne kararlı sürüm örneği ne de anlık görüntü örneği oluşturulabildi, bu nedenle kurulum henüz tamamlanmadı.</translation>
    </message>
    <message>
        <source>The snapshot instance could not be created, so setup is not finished yet.</source>
        <translation>Anlık görüntü örneği oluşturulamadı, bu nedenle kurulum henüz tamamlanmadı.</translation>
    </message>
    <message>
        <source>The release instance could not be created, so setup is not finished yet.</source>
        <translation>Kararlı sürüm örneği oluşturulamadı, bu nedenle kurulum henüz tamamlanmadı.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Skip and finish</source>
        <translation>Atla ve bitir</translation>
    </message>
</context>
<context>
    <name>SetupJavaStep</name>
    <message>
        <source>Java settings</source>
        <translation>Java ayarları</translation>
    </message>
    <message>
        <source>Pelmo Launcher can greatly simplify Java environment configuration. Enable &quot;Auto-install Java runtime&quot; to avoid manual installation!</source>
        <translation>Pelmo Launcher, Java ortamının yapılandırılmasını büyük ölçüde kolaylaştırabilir. Elle kurulumla uğraşmamak için &quot;Java çalışma ortamını otomatik kur&quot; seçeneğini etkinleştirin!</translation>
    </message>
    <message>
        <source>Note: Auto-installation of Java may not be available on the current platform. It is recommended to install Java manually and disable &quot;Auto-install Java runtime&quot;</source>
        <translation>Not: Java&apos;nın otomatik kurulumu bu platformda kullanılamayabilir. Java&apos;yı elle kurmanız ve &quot;Java çalışma ortamını otomatik kur&quot; seçeneğini devre dışı bırakmanız önerilir</translation>
    </message>
</context>
<context>
    <name>SetupLanguageStep</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Welcome to the first-run setup wizard!</source>
        <translation>İlk kurulum sihirbazına hoş geldiniz!</translation>
    </message>
    <message>
        <source>Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.</source>
        <translation>Pelmo Launcher oldukça özelleştirilebilir, ancak karmaşık ayarlar göz korkutucu olabilir.</translation>
    </message>
    <message>
        <source>This wizard will quickly walk you through some important settings so you can start playing right away.</source>
        <translation>Bu sihirbaz, hemen oynamaya başlayabilmeniz için sizi birkaç önemli ayarda hızlıca yönlendirecek.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>SetupLaunchOptionsStep</name>
    <message>
        <source>Game launch options</source>
        <translation>Oyun başlatma seçenekleri</translation>
    </message>
    <message>
        <source>Here are some basic launch options. You can change more options later in Settings and instance-specific settings.</source>
        <translation>Bunlar bazı temel başlatma seçenekleri. Daha fazla seçeneği daha sonra Ayarlar&apos;dan ve örnek ayarlarından değiştirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>SetupPaletteStep</name>
    <message>
        <source>Choose a color scheme</source>
        <translation>Bir renk şeması seçin</translation>
    </message>
    <message>
        <source>Follow system dark mode</source>
        <translation>Sistemin karanlık modunu takip et</translation>
    </message>
    <message>
        <source>Uses Latte when the system is set to light mode, otherwise uses Mocha</source>
        <translation>Sistem açık moddayken Latte, aksi hâlde Mocha kullanılır</translation>
    </message>
    <message>
        <source>Pelmo Launcher supports multiple color schemes. Pick one that suits your style.</source>
        <translation>Pelmo Launcher birden çok renk şemasını destekler. Tarzınıza uygun olanı seçin.</translation>
    </message>
</context>
<context>
    <name>SetupStepTitle</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, adım %2/%3</translation>
    </message>
</context>
<context>
    <name>SetupStorageStep</name>
    <message>
        <source>Data storage</source>
        <translation>Veri depolama</translation>
    </message>
    <message>
        <source>Choose where Pelmo Launcher keeps its data. You can change this later in Settings.</source>
        <translation>Pelmo Launcher&apos;ın verilerini nerede saklayacağını seçin. Bunu daha sonra Ayarlar&apos;dan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Başlatıcı verileri</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft kurulumu</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Örnekler ve oyun verileri</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Create instance with latest release</source>
        <translation>En son kararlı sürümle örnek oluştur</translation>
    </message>
    <message>
        <source>Create instance with latest snapshot</source>
        <translation>En son anlık görüntüyle örnek oluştur</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Oluşturuluyor...</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Bir hata oluştu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>First-run setup</source>
        <translation>İlk kurulum</translation>
    </message>
    <message>
        <source>Customize Pelmo Launcher to suit your preferences</source>
        <translation>Pelmo Launcher&apos;ı tercihlerinize göre özelleştirin</translation>
    </message>
    <message>
        <source>Let&apos;s get started!</source>
        <translation>Haydi başlayalım!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next (Color scheme)</source>
        <translation>İleri (Renk şeması)</translation>
    </message>
    <message>
        <source>Next (Add account)</source>
        <translation>İleri (Hesap ekle)</translation>
    </message>
    <message>
        <source>Next (Java settings)</source>
        <translation>İleri (Java ayarları)</translation>
    </message>
    <message>
        <source>Next (Launch options)</source>
        <translation>İleri (Başlatma seçenekleri)</translation>
    </message>
    <message>
        <source>Next (Import instances)</source>
        <translation>İleri (Örnekleri içe aktar)</translation>
    </message>
    <message>
        <source>Microsoft (Official account)</source>
        <translation>Microsoft (Resmi hesap)</translation>
    </message>
    <message>
        <source>Yggdrasil (External login)</source>
        <translation>Yggdrasil (Harici giriş)</translation>
    </message>
    <message>
        <source>No auth service (Offline account)</source>
        <translation>Kimlik doğrulama hizmeti yok (Çevrimdışı hesap)</translation>
    </message>
    <message>
        <source>Launcher data</source>
        <translation>Başlatıcı verileri</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft kurulumu</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Örnekler ve oyun verileri</translation>
    </message>
    <message>
        <source>%1: the chosen folder lies inside the current one, or around it</source>
        <translation>%1: seçilen klasör mevcut klasörün içinde ya da onu kapsıyor</translation>
    </message>
    <message>
        <source>%1: the chosen folder overlaps the folder of other game data</source>
        <translation>%1: seçilen klasör diğer oyun verilerinin klasörüyle çakışıyor</translation>
    </message>
    <message>
        <source>Could not save the storage locations: %1</source>
        <translation>Depolama konumları kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>&quot;%1&quot; taşınamadı: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Waiting for the new instance to be created…</source>
        <translation>Yeni örneğin oluşturulması bekleniyor…</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>%1: kapat</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>Latest release</source>
        <translation>En son kararlı sürüm</translation>
    </message>
    <message>
        <source>Latest snapshot</source>
        <translation>En son anlık görüntü</translation>
    </message>
</context>
<context>
    <name>StorageFolderWindow</name>
    <message>
        <source>Launcher data</source>
        <translation>Başlatıcı verileri</translation>
    </message>
    <message>
        <source>Minecraft install</source>
        <translation>Minecraft kurulumu</translation>
    </message>
    <message>
        <source>Instances and game data</source>
        <translation>Örnekler ve oyun verileri</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this does not exist. If it is on a drive that is not connected, connect the drive and start the launcher again.</source>
        <translation>Bunun için seçtiğiniz %1 klasörü mevcut değil. Bağlı olmayan bir sürücüdeyse sürücüyü bağlayın ve başlatıcıyı yeniden başlatın.</translation>
    </message>
    <message>
        <source>%1, which you chose for this, is a file, not a folder.</source>
        <translation>Bunun için seçtiğiniz %1 bir klasör değil, bir dosya.</translation>
    </message>
    <message>
        <source>The folder %1 that you chose for this cannot be used: %2</source>
        <translation>Bunun için seçtiğiniz %1 klasörü kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>The folder could not be created: %1</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The new folder could not be saved: %1</source>
        <translation>Yeni klasör kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 bir klasör değil.</translation>
    </message>
    <message>
        <source>Choose another folder…</source>
        <translation>Başka bir klasör seçin…</translation>
    </message>
    <message>
        <source>Create it</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Moving the data to the new folder. The launcher restarts when it is done.</source>
        <translation>Veriler yeni klasöre taşınıyor. İşlem bitince başlatıcı yeniden başlayacak.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Moving the data to the new folder. The launcher closes when it is done.</source>
        <translation>Veriler yeni klasöre taşınıyor. İşlem bitince başlatıcı kapanacak.</translation>
    </message>
</context>
<context>
    <name>TagRules</name>
    <message>
        <source>Last played: </source>
        <translation>Son oynanma: </translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Hayatta Kalma</translation>
    </message>
    <message>
        <source>Creative</source>
        <translation>Yaratıcı</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Macera</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Hileler</translation>
    </message>
</context>
<context>
    <name>TempFolderWindow</name>
    <message>
        <source>Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).</source>
        <translation>Pelmo Launcher başlatılamıyor: geçici dosyaları için bir klasör oluşturulamadı (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 saat önce</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%2.%1</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Hiç oynanmadı</translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation>%2.%1.%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
</context>
<context>
    <name>VersionChooser</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Version category</source>
        <translation>Sürüm kategorisi</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Kararlı</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Anlık görüntüler</translation>
    </message>
    <message>
        <source>Old versions</source>
        <translation>Eski sürümler</translation>
    </message>
</context>
<context>
    <name>VersionChooserEntry</name>
    <message>
        <source>Open wiki page</source>
        <translation>Viki sayfasını aç</translation>
    </message>
</context>
<context>
    <name>WeekdayLabel</name>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
</context>
<context>
    <name>YggdrasilAuthServiceLine</name>
    <message>
        <source>Auth service: %1</source>
        <translation>Kimlik doğrulama servisi: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilDescription</name>
    <message>
        <source>Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.</source>
        <translation>Üçüncü taraf bir Yggdrasil kimlik doğrulama sunucusu üzerinden bir Minecraft hesabında oturum açın — skin siteleri, kendi barındırdığınız kimlik doğrulama sunucuları ve diğer resmi olmayan hesap sistemleri için.</translation>
    </message>
</context>
<context>
    <name>YggdrasilErrorView</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileChoice</name>
    <message>
        <source>This account has more than one profile — choose the ones to add</source>
        <translation>Bu hesabın birden fazla profili var — eklenecekleri seçin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add profiles</source>
        <translation>Profilleri ekle</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Profiller kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>YggdrasilProfileListRow</name>
    <message>
        <source> (added)</source>
        <translation> (eklendi)</translation>
    </message>
</context>
<context>
    <name>YggdrasilProgressView</name>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
</context>
<context>
    <name>YggdrasilSignInForm</name>
    <message>
        <source>Auth server address (API root)</source>
        <translation>Kimlik doğrulama sunucusu adresi (API kökü)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Verify and add profile</source>
        <translation>Doğrula ve profili ekle</translation>
    </message>
</context>
</TS>
