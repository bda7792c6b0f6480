# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the help's index page: each keyword of each page's
# <meta name="keywords" content="one, two"> becomes an entry that leads to
# that page, in alphabetical order under its first letter (numbers come
# first, together).
#
#   cmake -DSOURCE_DIR=folder -DPAGES=a.html,b.html -DOUTPUT=index.html -P make_index.cmake
#
# In another language, its words for the page's title, its first line, the
# link to the contents and the heading of the numbers come with -DTITLE,
# -DINTRO, -DCONTENTS and -DNUMBERS. A keyword's accents and a leading
# Spanish "¡" or "¿" do not count for its place or its letter heading.

# The English words where no other language's come.
foreach(pair "TITLE;Index" "INTRO;Look for a word, then click it to read about it."
             "CONTENTS;Contents" "NUMBERS;Numbers")
    list(GET pair 0 name)
    list(GET pair 1 english)
    if(NOT DEFINED ${name})
        set(${name} "${english}")
    endif()
endforeach()

# The keyword as it is sorted and filed: lower case, without accents.
function(index_key out keyword)
    string(TOLOWER "${keyword}" key)
    string(REGEX REPLACE "^(¡|¿)" "" key "${key}")
    foreach(pair "à;a" "á;a" "â;a" "ä;a" "À;a" "Á;a" "Â;a" "Ä;a" "ç;c" "Ç;c"
                 "è;e" "é;e" "ê;e" "ë;e" "È;e" "É;e" "Ê;e" "Ë;e" "í;i" "î;i" "ï;i" "Í;i" "Î;i" "Ï;i"
                 "ñ;n" "Ñ;n" "ó;o" "ô;o" "ö;o" "Ó;o" "Ô;o" "Ö;o" "ú;u" "û;u" "ü;u" "Ú;u" "Û;u" "Ü;u"
                 "ß;ss" "œ;oe" "Œ;oe")
        list(GET pair 0 from)
        list(GET pair 1 to)
        string(REPLACE "${from}" "${to}" key "${key}")
    endforeach()
    set(${out} "${key}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" pages "${PAGES}")
set(entries)
foreach(page IN LISTS pages)
    file(READ "${SOURCE_DIR}/${page}" html)
    if(NOT html MATCHES "<title>([^<]*)</title>")
        message(FATAL_ERROR "${page} has no title")
    endif()
    set(title "${CMAKE_MATCH_1}")
    # The contents page lists the pages itself.
    if(NOT html MATCHES "<meta name=\"keywords\" content=\"([^\"]*)\">")
        continue()
    endif()
    string(REPLACE "," ";" keywords "${CMAKE_MATCH_1}")
    foreach(keyword IN LISTS keywords)
        string(STRIP "${keyword}" keyword)
        if(keyword STREQUAL "")
            message(FATAL_ERROR "${page} has an empty keyword")
        endif()
        # Sorted by the keyword, then by the page.
        index_key(key "${keyword}")
        list(APPEND entries "${key}\t${keyword}\t${page}\t${title}")
    endforeach()
endforeach()
list(SORT entries)

set(text "<html>
<head>
<title>${TITLE}</title>
</head>
<body>
<p><a href=\"contents.html\">${CONTENTS}</a></p>
<h1>${TITLE}</h1>
<p>${INTRO}</p>
")
set(letter "")
foreach(entry IN LISTS entries)
    string(REPLACE "\t" ";" fields "${entry}")
    list(GET fields 0 key)
    list(GET fields 1 keyword)
    list(GET fields 2 page)
    list(GET fields 3 title)
    string(SUBSTRING "${key}" 0 1 initial)
    string(TOUPPER "${initial}" initial)
    if(initial MATCHES "[0-9]")
        set(initial "${NUMBERS}")
    endif()
    if(NOT initial STREQUAL letter)
        if(NOT letter STREQUAL "")
            string(APPEND text "</ul>\n")
        endif()
        set(letter "${initial}")
        string(APPEND text "<h2>${letter}</h2>\n<ul>\n")
    endif()
    string(APPEND text "<li><a href=\"${page}\">${keyword}</a> &#8211; ${title}</li>\n")
endforeach()
if(NOT letter STREQUAL "")
    string(APPEND text "</ul>\n")
endif()
string(APPEND text "</body>\n</html>\n")

# Rewritten only when it changes, so that nothing is rebuilt for nothing.
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
