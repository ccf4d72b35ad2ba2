# The reading half of readingcompare as a program of its own, built from the
# core library of the tree it is included in: tools/reading-compare.sh copies
# this folder into an older tree and includes this file there, so it must
# build against that tree's core library as well as this one's.
set(VQ_READINGCOMPARE_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(readingcompare-reader ${VQ_READINGCOMPARE_DIR}/reader_main.cpp ${VQ_READINGCOMPARE_DIR}/read_corpus.cpp
                                     ${VQ_READINGCOMPARE_DIR}/corpus.cpp)
target_link_libraries(readingcompare-reader PRIVATE vq_core)
set_target_properties(readingcompare-reader PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
