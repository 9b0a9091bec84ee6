# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# cmake -P, at every build of the Windows release: the source archive that goes beside the
# zip, and the zip's read-me that names it. The archive is `git archive` of HEAD, so it is
# the source of this build only when the work tree holds nothing that HEAD does not: with
# uncommitted changes (or untracked files) no archive is made, an old one is removed, and
# the read-me says that this is a developer's build. Nothing is rewritten that has not
# changed, so the zip is packed again only when its read-me changes.
#   -DGIT= -DSOURCE_DIR= -DVERSION= -DQT_VERSION= -DREADME_IN= -DREADME_OUT= -DARCHIVE=
#   -DSTAMP=(a file that keeps the archive's commit)
set(stamp ${STAMP})
set(commit)
set(changes)
if(GIT)
  # The source's own checkout, not one that merely holds an unpacked source archive.
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed)
    file(REAL_PATH ${top} top)
    file(REAL_PATH ${SOURCE_DIR} source)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --verify HEAD
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed
      ERROR_QUIET)
  endif()
  if(failed OR NOT top STREQUAL source)
    set(commit)
  else()
    # Without the index lock: other git commands may run in this checkout meanwhile.
    execute_process(COMMAND ${GIT} --no-optional-locks -C ${SOURCE_DIR} status --porcelain
      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "git status failed in ${SOURCE_DIR}")
    endif()
  endif()
endif()

get_filename_component(archive_name ${ARCHIVE} NAME)
if(commit AND NOT changes)
  set(old)
  if(EXISTS ${ARCHIVE} AND EXISTS ${stamp})
    file(READ ${stamp} old)
  endif()
  if(NOT old STREQUAL commit)
    file(REMOVE ${ARCHIVE} ${stamp})
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar.gz
        --prefix=zarvel-${VERSION}/ -o ${ARCHIVE}.part ${commit}
      RESULT_VARIABLE failed)
    if(failed)
      file(REMOVE ${ARCHIVE}.part)
      message(FATAL_ERROR "git archive of ${commit} failed")
    endif()
    file(RENAME ${ARCHIVE}.part ${ARCHIVE})
    file(WRITE ${stamp} ${commit})
    message(STATUS "Source archive ${archive_name}: commit ${commit}")
  endif()
  set(ZARVEL_SOURCE_TEXT
"Zarvel's source is ${archive_name}, published beside this zip.
It holds the commit these programs were built from,
  ${commit}
and its tools/windows/ builds Qt and links the program against any
compatible Qt you give it (ZARVEL_WINDOWS_QT; see its README.md).")
else()
  file(REMOVE ${ARCHIVE} ${stamp})
  if(commit)
    set(why "the work tree has changes that commit ${commit} does not hold")
    string(CONCAT from "It was built from a work tree with changes that its commit,\n"
      "  ${commit}\ndoes not hold, so no source archive was made for it.")
  else()
    set(why "the source is not a git checkout")
    string(CONCAT from "It was built from a source that is not a git checkout, so no\n"
      "source archive was made for it.")
  endif()
  message(WARNING "No ${archive_name}: ${why}. This build is not a release, and its read-me "
    "says so.")
  set(ZARVEL_SOURCE_TEXT "THIS IS A DEVELOPER'S BUILD, NOT A RELEASE.\n${from}")
endif()

set(ZARVEL_VERSION ${VERSION})
set(ZARVEL_QT_VERSION ${QT_VERSION})
configure_file(${README_IN} ${README_OUT} @ONLY)
