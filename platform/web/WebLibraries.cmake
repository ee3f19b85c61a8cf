# The SDL2 family, FreeType and pugixml built for the browser (scripts/web-libs) as the
# targets the native build gets from pkg-config. Static libraries are linked by path: a
# bare -lSDL2 would ask emscripten for its own port.
set(SKETCH_WEB_LIBS "" CACHE PATH "Prefix of the libraries built for the web (scripts/web-libs prints it)")
if(NOT EXISTS "${SKETCH_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "SKETCH_WEB_LIBS=\"${SKETCH_WEB_LIBS}\" holds no libSDL2.a: run scripts/setup --web")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${SKETCH_WEB_LIBS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${SKETCH_WEB_LIBS}/lib/libSDL2_image.a ${SKETCH_WEB_LIBS}/lib/libSDL2_ttf.a
  ${SKETCH_WEB_LIBS}/lib/libSDL2_mixer.a ${SKETCH_WEB_LIBS}/lib/libfreetype.a
  ${SKETCH_WEB_LIBS}/lib/libSDL2.a)

add_library(PkgConfig::PUGIXML INTERFACE IMPORTED)
target_include_directories(PkgConfig::PUGIXML INTERFACE ${SKETCH_WEB_LIBS}/include)
target_link_libraries(PkgConfig::PUGIXML INTERFACE ${SKETCH_WEB_LIBS}/lib/libpugixml.a)
