# Brings a copy of each catalogue up to date with the code and checks the copy: a text the code
# shows that no catalogue translates yet fails here, before it can ship untranslated.
# CHECK may start with the emulator the check runs under, its parts joined by "|".
string(REPLACE "|" ";" CHECK "${CHECK}")
foreach(language ${LANGUAGES})
  set(copy ${WORK_DIR}/${CATALOGUE}_${language}.ts)
  configure_file(${I18N_DIR}/${CATALOGUE}_${language}.ts ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copy} RESULT_VARIABLE lupdate_result)
  if(NOT lupdate_result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${copy}")
  endif()
  execute_process(COMMAND ${CHECK} ${copy} RESULT_VARIABLE check_result)
  if(NOT check_result EQUAL 0)
    message(FATAL_ERROR "i18n/${CATALOGUE}_${language}.ts lacks texts of the code: run the update_translations "
                        "target and translate the new entries")
  endif()
endforeach()
# An error thrown with a bare text would reach the operator untranslated, whatever the catalogues hold.
execute_process(COMMAND ${CHECK} --code @${SOURCES} RESULT_VARIABLE code_result)
if(NOT code_result EQUAL 0)
  message(FATAL_ERROR "the sources of ${CATALOGUE} throw errors with bare texts (above): word them with tkt::shownText")
endif()
