# Gathers the page, the PROGRAM and the RESOURCES in the folder SITE. All but index.html lies in a
# folder named after its contents, so that no browser can mix the files of two versions. A browser
# may keep index.html long after it was replaced, so the page asks afresh in version.txt which folder
# to start from.

if(NOT EXISTS ${RESOURCES}/fonts)
  message(FATAL_ERROR "There are no resources in ${RESOURCES}: build through scripts/web.")
endif()

set(draft ${SITE}/draft)
file(REMOVE_RECURSE ${SITE})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/site/ ${PROGRAM}.js ${PROGRAM}.wasm DESTINATION ${draft}
     PATTERN index.html EXCLUDE)
file(COPY ${RESOURCES}/ DESTINATION ${draft}/resources)

# A page cannot look into a folder, so it gets a list. The fonts' licences are only published.
file(GLOB_RECURSE names RELATIVE ${RESOURCES} ${RESOURCES}/*.json ${RESOURCES}/*.png
     ${RESOURCES}/*.ttf)
list(JOIN names "\",\n\"" names)
file(WRITE ${draft}/resources.json "[\"${names}\"]\n")

file(GLOB_RECURSE files RELATIVE ${draft} ${draft}/*)
set(hashes "")
foreach(name IN LISTS files)
  file(SHA256 ${draft}/${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
endforeach()
string(SHA256 hash "${hashes}")
string(SUBSTRING ${hash} 0 12 VERSION_FOLDER)

file(RENAME ${draft} ${SITE}/${VERSION_FOLDER})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/site/index.html DESTINATION ${SITE})
file(WRITE ${SITE}/version.txt "${VERSION_FOLDER}\n")
