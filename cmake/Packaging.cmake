# The Debian package: "cpack -G DEB" in a configured build tree (scripts/package
# does it all) makes lexivore_<version>_<architecture>.deb of what
# "cmake --install" installs, with its Depends computed by dpkg-shlibdeps from
# the libraries the programs link.
set(LEXIVORE_MAINTAINER "Nimbo Deck <info@nimbodeck.com>" CACHE STRING "Maintainer of the Debian package")

# The package's copyright file and changelog, where Debian policy wants them.
set(LEXIVORE_PACKAGE_DOC ${CMAKE_BINARY_DIR}/package-doc)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/resources/linux/copyright ${LEXIVORE_PACKAGE_DOC}/copyright COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/linux/changelog.in ${LEXIVORE_PACKAGE_DOC}/changelog @ONLY)
add_custom_command(OUTPUT ${LEXIVORE_PACKAGE_DOC}/changelog.gz
  COMMAND ${GZIP_EXECUTABLE} -9 -n -f -k ${LEXIVORE_PACKAGE_DOC}/changelog
  DEPENDS ${LEXIVORE_PACKAGE_DOC}/changelog
  VERBATIM)
add_custom_target(lexivore_package_doc ALL DEPENDS ${LEXIVORE_PACKAGE_DOC}/changelog.gz)
install(FILES ${LEXIVORE_PACKAGE_DOC}/copyright ${LEXIVORE_PACKAGE_DOC}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lexivore)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexivore)
set(CPACK_PACKAGE_VENDOR "Nimbo Deck")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary builder for language learners")
set(CPACK_PACKAGE_CONTACT ${LEXIVORE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME lexivore)
# lexivore_1.1_amd64.deb: no Debian revision, the package is made from the
# program's own tree.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LEXIVORE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.nimbodeck.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzip is opened when a zip file is first read or written, not linked
# (archive/ZipLibrary.h), so the library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4")
# Qt's own translations of its standard buttons and dialogs, loaded for the
# user's language when present, Qt's native Wayland plugin (without it the
# window is shown through XWayland), and a Hunspell dictionary for the word
# families (without one a language simply shows no families). WordNet's list
# of irregular English forms puts "ran" under "run". libexttextcat's
# fingerprints tell a text's language (without them every text takes the From
# language); a speech plugin of Qt TextToSpeech speaks words, and the FreeDict
# dictionaries fill the Dictionary pane and the suggestions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, hunspell-en-us | hunspell-dictionary, libexttextcat-data, qt6-speech-speechd-plugin | qt6-speech-flite-plugin")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wordnet-base, speech-dispatcher, espeak-ng, dictd-dictionary")
# The summary above is the synopsis line; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lexivore splits a text, an article or a whole book into sentences, counts
every word and lists the vocabulary in a sortable grid. There the learner
types translations, deletes known words, reads every sentence a word is used
in, and exports the list as an HTML report or as a question-and-answer list
for Recallio. The analysis is saved as a .cool document.
.
The package holds the desktop program, lexivore, and lexivore-cli, which
does the analysis and the exports on the command line.")
include(CPack)
