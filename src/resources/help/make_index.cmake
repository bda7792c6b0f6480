# Writes the help's index page: each keyword of each page's
# <meta name="keywords" content="one, two"> becomes an entry that leads to
# that page, in alphabetical order under its first letter (numbers come
# first, together).
#
#   cmake -DSOURCE_DIR=folder -DPAGES=a.html,b.html -DOUTPUT=index.html -P make_index.cmake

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
        string(TOLOWER "${keyword}" key)
        list(APPEND entries "${key}\t${keyword}\t${page}\t${title}")
    endforeach()
endforeach()
list(SORT entries)

set(text "<html>
<head>
<title>Index</title>
</head>
<body>
<p><a href=\"contents.html\">Contents</a></p>
<h1>Index</h1>
<p>Look for a word, then click it to read about it.</p>
")
set(letter "")
foreach(entry IN LISTS entries)
    string(REPLACE "\t" ";" fields "${entry}")
    list(GET fields 1 keyword)
    list(GET fields 2 page)
    list(GET fields 3 title)
    string(SUBSTRING "${keyword}" 0 1 initial)
    string(TOUPPER "${initial}" initial)
    if(initial MATCHES "[0-9]")
        set(initial "Numbers")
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
