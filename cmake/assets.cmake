# The programs find their assets in `assets/` beside `bin/`: tables and texts as they are, art and sound baked.
set(baked ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked})
foreach(folder tables text)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${baked}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
