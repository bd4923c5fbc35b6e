find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui OpenGL Qml Quick QuickTest Svg Test LinguistTools)
# Qt's test library hands every test object its target's source and build
# folders (for QFINDTESTDATA, which no test here uses); as definitions on the
# command line they would tie each cached test object to one clone's folder.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(tomlplusplus REQUIRED)
# Debian's libzip CMake package insists on its command-line tools; pkg-config does not.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
add_library(libzip::zip ALIAS PkgConfig::LIBZIP)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(TBB REQUIRED)
find_package(sdbus-c++ REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(LibArchive REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(Fontconfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# These are loaded on their first call (libs/shared/src/*_library.cpp), so the
# program takes only their headers; tests that build fixtures with them link them.
function(pelmo_headers_of name imported)
  add_library(pelmo_${name}_headers INTERFACE)
  target_include_directories(pelmo_${name}_headers
    INTERFACE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()
pelmo_headers_of(curl CURL::libcurl)
pelmo_headers_of(crypto OpenSSL::Crypto)
pelmo_headers_of(zip PkgConfig::LIBZIP)
pelmo_headers_of(archive LibArchive::LibArchive)
pelmo_headers_of(sodium PkgConfig::SODIUM)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
# The music library loads FFmpeg when it first decodes (start-up does not wait
# for it), so it takes only the headers.
add_library(pelmo_ffmpeg_headers INTERFACE)
target_include_directories(pelmo_ffmpeg_headers
  INTERFACE $<TARGET_PROPERTY:PkgConfig::FFMPEG,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(pelmo_ffmpeg_headers
  INTERFACE $<TARGET_PROPERTY:PkgConfig::FFMPEG,INTERFACE_COMPILE_OPTIONS>)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
pelmo_headers_of(alsa PkgConfig::ALSA)
pelmo_headers_of(kissfft PkgConfig::KISSFFT)
target_compile_definitions(pelmo_kissfft_headers INTERFACE kiss_fft_scalar=float)

# cpp-httplib as packaged by Debian: a header plus a compiled part.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

qt_standard_project_setup()
# qt_standard_project_setup turns on AUTOMOC for every target; the Qt-free
# libraries switch it off again in pelmo_library.
# It also gives installed programs a run path of their own folder and its
# ../lib. The program ships no library: such a path would only load a stray
# copy of one (a libcurl in ~/Downloads/lib or ~/.local/lib) before the system's.
set(CMAKE_INSTALL_RPATH "")
