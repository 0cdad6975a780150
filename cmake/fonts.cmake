# Copies the three fonts, with their licences, from their npm packages into the resource folder.

set(font_packages ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts)
set(font_dir ${QUORVANE_RESOURCE_DIR}/fonts)
if(NOT EXISTS ${font_packages})
  message(FATAL_ERROR "The fonts are not installed: run `npm ci`, or build through scripts/run.")
endif()

function(install_font source name)
  configure_file(${font_packages}/${source} ${font_dir}/${name} COPYONLY)
endfunction()

install_font(handlee/Handlee_400Regular.ttf Handlee-Regular.ttf)
install_font(roboto/400Regular/Roboto_400Regular.ttf Roboto-Regular.ttf)
install_font(roboto/LICENSE_FONT Roboto-LICENSE.txt)
install_font(roboto-condensed/400Regular/RobotoCondensed_400Regular.ttf RobotoCondensed-Regular.ttf)
install_font(roboto-condensed/LICENSE_FONT RobotoCondensed-LICENSE.txt)

# Handlee's package has no licence file. The font names the same licence as Roboto, so its file is
# that text under the copyright line that the font itself carries.
file(READ ${font_packages}/roboto/LICENSE_FONT licence)
string(FIND "${licence}" "\n" end_of_copyright)
string(SUBSTRING "${licence}" ${end_of_copyright} -1 licence)
file(WRITE ${font_dir}/Handlee-LICENSE.txt
     "Copyright (c) 2011, Admix Designs (http://www.admixdesigns.com/) "
     "with Reserved Font Name Handlee.${licence}")
