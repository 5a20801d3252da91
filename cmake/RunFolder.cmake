# Lays out build/app: translations, settings, pictures and default documents.

file(GLOB KVR_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set_source_files_properties(${KVR_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KVR_APP_DIR}/Config)
qt5_add_translation(KVR_QM_FILES ${KVR_TS_FILES})

get_target_property(KVR_QMAKE Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${KVR_QMAKE} -query QT_INSTALL_TRANSLATIONS
                OUTPUT_VARIABLE KVR_QT_TRANSLATIONS OUTPUT_STRIP_TRAILING_WHITESPACE)
set(KVR_QTBASE_ZH ${KVR_QT_TRANSLATIONS}/qtbase_zh_CN.qm)
if(NOT EXISTS ${KVR_QTBASE_ZH})
  message(WARNING "qtbase_zh_CN.qm not found in ${KVR_QT_TRANSLATIONS} (package qttranslations5-l10n)")
endif()

add_custom_command(OUTPUT ${KVR_APP_DIR}/Config/QtBase_zh_CN.qm
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KVR_QTBASE_ZH} ${KVR_APP_DIR}/Config/QtBase_zh_CN.qm
  DEPENDS ${KVR_QTBASE_ZH} VERBATIM)

add_custom_command(OUTPUT "${KVR_APP_DIR}/PIC/About Software.png"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/resources/PIC/About Software.png"
          "${KVR_APP_DIR}/PIC/About Software.png"
  DEPENDS "${CMAKE_SOURCE_DIR}/resources/PIC/About Software.png" VERBATIM)

# The program writes into its settings file, so a copy already there is kept.
add_custom_target(kvr27p_settings ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/resources/Config/SYS_CONFIG.ini
          -DDST=${KVR_APP_DIR}/Config/SYS_CONFIG.ini -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
  VERBATIM)

add_custom_target(kvr27p_run_folder ALL
  DEPENDS ${KVR_QM_FILES} ${KVR_APP_DIR}/Config/QtBase_zh_CN.qm "${KVR_APP_DIR}/PIC/About Software.png")
add_dependencies(kvr27p kvr27p_run_folder kvr27p_settings)
