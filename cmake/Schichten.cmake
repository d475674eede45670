# Every header is included with its folder, as in "engine/Zeichenlauf.h". A library's include
# folder holds one link, named like its source folder and pointing at it, and nothing else:
# a target finds the headers of its own folder and of the libraries it links, never those of
# a layer above it or beside it.
function(zolmira_schicht ziel)
    get_filename_component(ordnername ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(kopfordner ${CMAKE_BINARY_DIR}/koepfe/${ziel})
    file(MAKE_DIRECTORY ${kopfordner})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${kopfordner}/${ordnername} SYMBOLIC)
    target_include_directories(${ziel} PUBLIC ${kopfordner})
endfunction()
