# The browser build (emscripten): the libraries come from scripts/web/build-deps' prefix instead of
# pkg-config, the toolchain's library gets our <coroutine>, and the game links into a page.
set(PARAPET_WEB_PREFIX "$ENV{HOME}/.cache/parapet-web/prefix" CACHE PATH "Libraries built for the browser")
set(P ${PARAPET_WEB_PREFIX})
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype cairo pixman-1)
  if(NOT EXISTS ${P}/lib/lib${lib}.a)
    message(FATAL_ERROR "${P}/lib/lib${lib}.a is missing: run scripts/web/build-deps (make web does)")
  endif()
endforeach()

add_compile_options(-isystem ${CMAKE_SOURCE_DIR}/cmake/web/include)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${P}/include/SDL2 ${P}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${P}/lib/libSDL2_image.a ${P}/lib/libSDL2_ttf.a
                      ${P}/lib/libSDL2_mixer.a ${P}/lib/libfreetype.a ${P}/lib/libSDL2.a)
add_library(PkgConfig::CAIRO INTERFACE IMPORTED)
target_include_directories(PkgConfig::CAIRO INTERFACE ${P}/include/cairo ${P}/include/pixman-1)
target_link_libraries(PkgConfig::CAIRO INTERFACE ${P}/lib/libcairo.a ${P}/lib/libpixman-1.a)
target_compile_definitions(PkgConfig::CAIRO INTERFACE CAIRO_WIN32_STATIC_BUILD)

# nlohmann/json is header-only: the host's headers, without the rest of the host's include folder.
set(PARAPET_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${PARAPET_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${PARAPET_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PARAPET_WEB_INCLUDE})
add_library(Threads::Threads INTERFACE IMPORTED)

# parapet_web_page(target): the page (html, js, wasm, data) in ${CMAKE_BINARY_DIR}/site.
function(parapet_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/app/web)
  file(GLOB sources CONFIGURE_DEPENDS ${web}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
                                             OUTPUT_NAME parapet)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_parapet_web_pause,_parapet_web_back,_parapet_web_touch_cancel,_parapet_web_run,_parapet_web_result
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS,addRunDependency,removeRunDependency
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
    --js-library ${web}/library.js
    "SHELL:--exclude-file */assets/fonts/*" "SHELL:--exclude-file *.md"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets" "SHELL:--preload-file ${PARAPET_WEB_FONTS}@/assets/fonts")
  # The package is made at the link: new assets or fonts make it again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/library.js ${PARAPET_ASSET_STAMP}
                                                             ${PARAPET_WEB_FONTS}/DejaVuSans.ttf ${PARAPET_WEB_FONTS}/DejaVuSans-Bold.ttf)
  add_dependencies(${target} parapet_web_fonts)
endfunction()

# The fonts keep only the glyphs the game's texts use (Latin, punctuation, arrows, symbols): under a third
# of their size. Whole, they were 40% of a first visit's download.
set(PARAPET_WEB_GLYPHS "U+0020-007E,U+00A0-024F,U+2000-206F,U+20A0-20BF,U+2100-215F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF,U+FFFD")
set(PARAPET_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
set(PARAPET_WEB_FONT_FILES)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${PARAPET_WEB_FONTS}/${face}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PARAPET_WEB_FONTS}
    COMMAND pyftsubset /usr/share/fonts/truetype/dejavu/${face}.ttf --unicodes=${PARAPET_WEB_GLYPHS}
            --layout-features=* --output-file=${PARAPET_WEB_FONTS}/${face}.ttf
    DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf VERBATIM)
  list(APPEND PARAPET_WEB_FONT_FILES ${PARAPET_WEB_FONTS}/${face}.ttf)
endforeach()
add_custom_target(parapet_web_fonts DEPENDS ${PARAPET_WEB_FONT_FILES})
