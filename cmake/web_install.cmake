# The page's folder, only what a static server serves: the page, its script and
# stylesheet, the module. `cmake --install` puts them at the top of the prefix (the web
# preset's is build-web/).
set(page_dir $<TARGET_FILE_DIR:farbcode>)
install(FILES ${page_dir}/index.html ${page_dir}/page.js ${page_dir}/page.css
              $<TARGET_FILE:farbcode> ${page_dir}/farbcode.wasm
        DESTINATION .)
