# The game for the browser (included from app/): veka-tolmik.js and .wasm, the assets packed in
# two parts (what the title needs, then the rest: web/tools/pack-assets.mjs), then the page put
# together around them in VT_WEB_SITE_DIR.
set(VT_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the finished page goes")
set(web_dir ${CMAKE_SOURCE_DIR}/web)
set(web_glue ${web_dir}/glue/library.js ${web_dir}/glue/store-library.js ${web_dir}/glue/storage.js)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${VT_RESOURCES_DIR}/*)

add_executable(veka-tolmik ${CMAKE_CURRENT_SOURCE_DIR}/web/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/PageDriver.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/web/SettingsOpening.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/NoIconv.cpp)
target_include_directories(veka-tolmik PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web)
target_link_libraries(veka-tolmik PRIVATE driver)
vt_strict_conversions(veka-tolmik)
target_link_options(veka-tolmik PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
    -sFORCE_FILESYSTEM=1
    "SHELL:--js-library ${web_dir}/glue/library.js"
    "SHELL:--js-library ${web_dir}/glue/store-library.js"
    "SHELL:--pre-js ${web_dir}/glue/storage.js")
set_target_properties(veka-tolmik PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_glue}")

# The font cut to the characters the game can show (web/tools/font-characters.mjs: printable
# ASCII, the texts of Classes/ and plugins/, the content files; tests/web/assets.test.mjs checks
# that none is lost). Hinting and kerning stay, so letters are drawn as from the whole font.
find_program(VT_PYFTSUBSET pyftsubset REQUIRED)
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/*.cpp ${CMAKE_SOURCE_DIR}/Classes/*.hpp
    ${CMAKE_SOURCE_DIR}/plugins/*.cpp ${CMAKE_SOURCE_DIR}/plugins/*.hpp ${VT_RESOURCES_DIR}/content/*.json)
set(web_font ${CMAKE_CURRENT_BINARY_DIR}/font/sans-regular.ttf)
set(web_font_characters ${CMAKE_CURRENT_BINARY_DIR}/font/characters.txt)
add_custom_command(OUTPUT ${web_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/font
    COMMAND node ${web_dir}/tools/font-characters.mjs ${CMAKE_SOURCE_DIR} ${web_font_characters}
    COMMAND ${VT_PYFTSUBSET} ${VT_RESOURCES_DIR}/fonts/sans-regular.ttf --text-file=${web_font_characters}
            --output-file=${web_font}
    DEPENDS ${VT_RESOURCES_DIR}/fonts/sans-regular.ttf ${web_texts} ${web_dir}/tools/font-characters.mjs
    COMMENT "Cutting the font to the game's characters"
    VERBATIM)

set(web_packs ${CMAKE_CURRENT_BINARY_DIR}/veka-tolmik.data ${CMAKE_CURRENT_BINARY_DIR}/veka-tolmik-more.data
    ${CMAKE_CURRENT_BINARY_DIR}/assets.json)
add_custom_command(OUTPUT ${web_packs}
    COMMAND node ${web_dir}/tools/pack-assets.mjs ${VT_RESOURCES_DIR} ${web_font} ${web_dir}/first-assets.txt
            ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${web_assets} ${web_font} ${web_dir}/first-assets.txt ${web_dir}/tools/pack-assets.mjs
    COMMENT "Packing the assets: the title's first, the rest after"
    VERBATIM)

set(VT_WEB_RATE_URL "" CACHE STRING "Where the settings' rate button leads in the browser (default: the page's own address)")
file(GLOB web_page_files CONFIGURE_DEPENDS ${web_dir}/page/* ${web_dir}/page/icons/*)
add_custom_target(web-page ALL
    COMMAND node ${web_dir}/tools/assemble.mjs $<TARGET_FILE_DIR:veka-tolmik> ${web_dir}/page ${VT_WEB_SITE_DIR}
            "${VT_WEB_RATE_URL}"
    DEPENDS veka-tolmik ${web_packs} ${web_page_files} ${web_dir}/tools/assemble.mjs
    COMMENT "Putting the page together in ${VT_WEB_SITE_DIR}"
    VERBATIM)
