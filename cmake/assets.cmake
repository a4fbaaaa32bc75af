# The programs find their assets in `assets/` beside `bin/`: tables and texts as they are, art and sound baked.
set(baked ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked})
foreach(folder tables text)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${baked}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/art/figures/rigs.csv ${baked}/rigs.csv SYMBOLIC)

# Deletes what an earlier build baked into a folder from sources that are gone.
function(mirelo_keep_only folder)
  file(MAKE_DIRECTORY ${folder})
  file(GLOB present ${folder}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST ARGN)
      file(REMOVE ${file})
    endif()
  endforeach()
endfunction()

# The baker stands apart from the game's flags: it is optimised and free of sanitizers in every preset.
add_executable(bake-art tools/bake_art/main.cpp tools/bake_art/picture.cpp tools/bake_art/sheet.cpp)
target_include_directories(bake-art PRIVATE tools)
target_compile_options(bake-art PRIVATE -O2)
target_link_libraries(bake-art PRIVATE PkgConfig::RSVG PkgConfig::ZSTD fmt::fmt)

file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art assets/art/*/*.svg)
foreach(sheet IN LISTS sheets)
  string(REGEX REPLACE "(.*)/(.*)\\.svg" "${baked}/atlases/\\1-\\2" atlas ${sheet})
  add_custom_command(OUTPUT ${atlas}.csv ${atlas}.sprites
                     COMMAND bake-art ${CMAKE_SOURCE_DIR}/assets/art/${sheet} ${atlas}
                     DEPENDS bake-art assets/art/${sheet}
                     COMMENT "Baking ${sheet}" VERBATIM)
  list(APPEND atlases ${atlas}.csv ${atlas}.sprites)
endforeach()
mirelo_keep_only(${baked}/atlases ${atlases})

file(GLOB sound_scripts CONFIGURE_DEPENDS assets/audio/*.py)
add_custom_command(OUTPUT ${baked}/audio/main_theme.wav
                   COMMAND ${PYTHON} -B ${CMAKE_SOURCE_DIR}/assets/audio/render.py ${baked}/audio
                   DEPENDS ${sound_scripts}
                   COMMENT "Rendering the sounds" VERBATIM)

add_custom_target(assets ALL DEPENDS ${atlases} ${baked}/audio/main_theme.wav)
