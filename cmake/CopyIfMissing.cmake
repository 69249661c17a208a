# Copies the files of SRC_DIR that match PATTERN into DEST_DIR, but only those
# that DEST_DIR lacks: what is there already belongs to the user.
file(MAKE_DIRECTORY "${DEST_DIR}")
file(GLOB sources "${SRC_DIR}/${PATTERN}")
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME)
  if(NOT EXISTS "${DEST_DIR}/${name}")
    file(COPY "${source}" DESTINATION "${DEST_DIR}")
  endif()
endforeach()
