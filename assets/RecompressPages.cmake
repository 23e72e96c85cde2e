# Recompresses the atlas pages of one folder without loss (optipng): the same decoded pixels in
# about a third fewer bytes than the packer's own PNG writer gives, which a browser's first visit
# and the packages carry.
# Usage: cmake -DOPTIPNG=PATH -DFOLDER=DIR -P RecompressPages.cmake
file(GLOB pages ${FOLDER}/atlas*.png)
execute_process(COMMAND ${OPTIPNG} -quiet -o2 ${pages} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "optipng failed on the pages in ${FOLDER}")
endif()
