# Cross-compiling for 64-bit Windows with the MinGW-w64 tool chain (POSIX
# threads). The programs are linked statically: no DLL beside the .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(obs_mingw_triple x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${obs_mingw_triple}-g++-posix ${obs_mingw_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${obs_mingw_triple}-windres)

# Libraries and headers of the target (zlib among them) come from the
# target's own tree only; programs run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${obs_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# zlib from its static archive (libz.a), not the import library of zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
