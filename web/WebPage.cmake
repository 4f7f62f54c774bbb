# The game for the browser (included from app/): veka-tolmik.js, .wasm and .data (the assets,
# packed under /assets), then the page put together around them in VT_WEB_SITE_DIR. The glossary
# of word meanings is left out of the .data: nothing needs it before a word is found, so the page
# fetches it after the first frame (veka-tolmik-meanings.json) and writes it where the game looks.
set(VT_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the finished page goes")
set(web_dir ${CMAKE_SOURCE_DIR}/web)
set(web_glue ${web_dir}/glue/library.js ${web_dir}/glue/store-library.js ${web_dir}/glue/storage.js)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${VT_RESOURCES_DIR}/*)

add_executable(veka-tolmik ${CMAKE_CURRENT_SOURCE_DIR}/web/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/PageDriver.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/web/SettingsOpening.cpp)
target_include_directories(veka-tolmik PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/web)
target_link_libraries(veka-tolmik PRIVATE driver)
vt_strict_conversions(veka-tolmik)
target_link_options(veka-tolmik PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
    "SHELL:--js-library ${web_dir}/glue/library.js"
    "SHELL:--js-library ${web_dir}/glue/store-library.js"
    "SHELL:--pre-js ${web_dir}/glue/storage.js"
    "SHELL:--preload-file ${VT_RESOURCES_DIR}@/assets"
    "SHELL:--exclude-file ${VT_RESOURCES_DIR}/README.md"
    "SHELL:--exclude-file ${VT_RESOURCES_DIR}/content/meanings_eng.json")
set_target_properties(veka-tolmik PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_glue};${web_assets}")

set(web_meanings ${CMAKE_CURRENT_BINARY_DIR}/veka-tolmik-meanings.json)
add_custom_command(OUTPUT ${web_meanings}
    COMMAND ${CMAKE_COMMAND} -E copy ${VT_RESOURCES_DIR}/content/meanings_eng.json ${web_meanings}
    DEPENDS ${VT_RESOURCES_DIR}/content/meanings_eng.json
    VERBATIM)

file(GLOB web_page_files CONFIGURE_DEPENDS ${web_dir}/page/* ${web_dir}/page/icons/*)
add_custom_target(web-page ALL
    COMMAND node ${web_dir}/tools/assemble.mjs $<TARGET_FILE_DIR:veka-tolmik> ${web_dir}/page ${VT_WEB_SITE_DIR}
    DEPENDS veka-tolmik ${web_meanings} ${web_page_files} ${web_dir}/tools/assemble.mjs
    COMMENT "Putting the page together in ${VT_WEB_SITE_DIR}"
    VERBATIM)
