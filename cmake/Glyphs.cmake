# The touch components draw their glyphs from PNG images made here from the SVG drawings, one image
# per device pixel ratio the forms are shown at: the Windows build has no SVG renderer, and an image
# made at a screen's own pixel size stays sharper than one scaled to it. The images are made on the
# build machine, so a cross build runs the build machine's rsvg-convert.
find_program(TKT_RSVG_CONVERT rsvg-convert DOC "rsvg-convert, which rasterizes the glyphs")
if(NOT TKT_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert was not found; it makes the glyph images. Install Debian's "
                      "librsvg2-bin (scripts/setup.sh does) or set TKT_RSVG_CONVERT to the program.")
endif()

# 1.5 is the usual fractional Windows setting (150 %); 3 covers the densest touch panels.
set(TKT_GLYPH_SCALES 1 1.5 2 3)

# tkt_add_glyphs(<target> <resource name> SIZE <pixels> PREFIX <prefix> [BASE <folder>] FILES <svg>...)
#
# Adds to the target's resources, for each drawing <folder>/<path>/<name>.svg, the images
# <prefix>/<path>/<name>@<scale>x.png, SIZE times <scale> pixels square. SIZE is the size the glyph
# is drawn at. The components are given the SVG's resource name and look for the images beside it.
function(tkt_add_glyphs target resource)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SIZE;PREFIX;BASE" "FILES")
  if(NOT arg_SIZE OR NOT arg_PREFIX OR NOT arg_FILES)
    message(FATAL_ERROR "tkt_add_glyphs: SIZE, PREFIX and FILES are required")
  endif()
  if(NOT arg_BASE)
    set(arg_BASE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  cmake_path(ABSOLUTE_PATH arg_BASE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/glyphs/${resource})
  set(images)
  foreach(svg IN LISTS arg_FILES)
    cmake_path(ABSOLUTE_PATH svg BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(RELATIVE_PATH svg BASE_DIRECTORY ${arg_BASE} OUTPUT_VARIABLE relative)
    cmake_path(REMOVE_EXTENSION relative LAST_ONLY OUTPUT_VARIABLE stem)
    cmake_path(GET stem PARENT_PATH folder)
    foreach(scale IN LISTS TKT_GLYPH_SCALES)
      # math() knows only integers: the scale is taken in tenths and the size rounded.
      if(NOT scale MATCHES "^[0-9]+(\\.[0-9])?$")
        message(FATAL_ERROR "tkt_add_glyphs: scale ${scale} has more than one decimal")
      elseif(scale MATCHES "\\.")
        string(REPLACE "." "" tenths ${scale})
      else()
        set(tenths ${scale}0)
      endif()
      math(EXPR pixels "(${arg_SIZE} * ${tenths} + 5) / 10")
      set(image ${out_dir}/${stem}@${scale}x.png)
      add_custom_command(OUTPUT ${image}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}/${folder}
        COMMAND ${TKT_RSVG_CONVERT} --width ${pixels} --height ${pixels} --format png --output ${image} ${svg}
        DEPENDS ${svg}
        COMMENT "Rasterizing ${relative} at ${pixels} px"
        VERBATIM)
      list(APPEND images ${image})
    endforeach()
  endforeach()
  qt_add_resources(${target} ${resource} PREFIX ${arg_PREFIX} BASE ${out_dir} FILES ${images})
endfunction()
