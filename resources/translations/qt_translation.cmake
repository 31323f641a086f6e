# Makes QM, Qt's translation of the texts Qt draws, from Debian's QT_QM without the messages of QRegularExpression:
# they explain faults of patterns, and the program's patterns come with its translations and are tested, so none is
# ever shown; and lintian takes one of them (PCRE's "this version of PCRE is not compiled with PCRE_UTF8 support",
# which Japanese and Ukrainian keep as source text) for a copy of the PCRE library in the program.
# cmake -DLCONVERT=... -DLRELEASE=... -DQT_QM=... -DQM=... -P qt_translation.cmake
set(ts ${QM}.ts)
execute_process(COMMAND ${LCONVERT} -i ${QT_QM} -o ${ts} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${ts} text)
string(FIND "${text}" "<name>QRegularExpression</name>" name)
if(name GREATER -1)
    string(SUBSTRING "${text}" 0 ${name} before)
    string(FIND "${before}" "<context>" start REVERSE)
    string(SUBSTRING "${text}" ${name} -1 rest)
    string(FIND "${rest}" "</context>" length)
    string(LENGTH "</context>" closing)
    math(EXPR end "${name} + ${length} + ${closing}")
    string(SUBSTRING "${text}" 0 ${start} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    file(WRITE ${ts} "${head}${tail}")
endif()
execute_process(COMMAND ${LRELEASE} -silent ${ts} -qm ${QM} COMMAND_ERROR_IS_FATAL ANY)
