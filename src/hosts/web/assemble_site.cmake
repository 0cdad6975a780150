# Gathers the page, the PROGRAM and the RESOURCES in the folder SITE.

if(NOT EXISTS ${RESOURCES}/fonts)
  message(FATAL_ERROR "There are no resources in ${RESOURCES}: build through scripts/web.")
endif()

file(REMOVE_RECURSE ${SITE})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/site/ ${PROGRAM}.js ${PROGRAM}.wasm DESTINATION ${SITE})
file(COPY ${RESOURCES}/ DESTINATION ${SITE}/resources)

# A page cannot look into a folder, so it gets a list. The fonts' licences are only published.
file(GLOB_RECURSE names RELATIVE ${RESOURCES} ${RESOURCES}/*.json ${RESOURCES}/*.png
     ${RESOURCES}/*.ttf)
list(JOIN names "\",\n\"" names)
file(WRITE ${SITE}/resources.json "[\"${names}\"]\n")
