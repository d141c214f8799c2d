#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options that "tarnwick --help" lists, the entries of the manual page's
# OPTIONS section and the options that the bash completion offers must be
# the same list; the manual page and the completion name each option once.
# The synopsis of the command-line guide names every option of --help, and
# the manual page's footer names the version that "tarnwick --version" prints.
#
# usage: check_options.sh HOST MAN_PAGE COMPLETION GUIDE
set -euo pipefail
host=$1 man_page=$2 completion=$3 guide=$4

# --help: its option lines ("  -h, --help  ..."), and the modifiers listed
# under an option ("      --json  ..."), each name once.
help_options=$("$host" --help | sed -n -E 's/^  (    )?(-[^ ,=]*(, -[^ ,=]*)*).*/\2/p' |
    tr -d ',' | tr ' ' '\n' | sort -u)
# The manual page: the tag line after each .TP of OPTIONS, "\-" read as "-".
man_options=$(sed -n '/^\.SH OPTIONS$/,/^\.SH /p' "$man_page" | sed -n '/^\.TP$/{n;p}' |
    sed -E 's/\\-/-/g; s/^\.(B|BR|BI) //' | sed -E 's/"[^"]*"//g' | tr ' ' '\n' | grep '^-' | sort)
# The completion: the words of tarnwick_options="...".
completion_options=$(sed -n '/tarnwick_options="/,/"$/p' "$completion" |
    sed -E 's/.*tarnwick_options="//; s/"$//' | tr ' ' '\n' | grep '^-' | sort)

status=0
for list in help_options man_options completion_options; do
    if [ -z "${!list}" ]; then
        echo "no options found for $list"
        status=1
    fi
    duplicates=$(uniq -d <<<"${!list}")
    if [ -n "$duplicates" ]; then
        echo "$list names these more than once: $duplicates"
        status=1
    fi
done
if ! diff -u --label "tarnwick --help" --label "$man_page" <(echo "$help_options") <(echo "$man_options"); then
    echo "the manual page does not document exactly the options of --help"
    status=1
fi
if ! diff -u --label "tarnwick --help" --label "$completion" <(echo "$help_options") <(echo "$completion_options"); then
    echo "the bash completion does not offer exactly the options of --help"
    status=1
fi

# The guide: the first fenced block after "## Synopsis".
# The zsh and fish completions beside the bash one name every option too
# (fish by its name alone: "-l value").
for other in "${completion%.bash-completion}.zsh-completion" "${completion%.bash-completion}.fish-completion"; do
    [ -f "$other" ] || continue
    for option in $help_options; do
        [ "$option" = -- ] && [[ $other == *fish* ]] && continue
        name=${option#--}
        name=${name#-}
        if ! grep -qE -- "(^|[ (|])(--?)?$name([ )|=]|\$)" "$other"; then
            echo "$other does not offer $option"
            status=1
        fi
    done
done

guide_synopsis=$(awk '/^## Synopsis$/ { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$guide")
for option in $help_options; do
    if [ "$option" != -- ] && ! grep -qE -- "(^| |\[|\|)$option( |\]|$)" <<<"$guide_synopsis"; then
        echo "the synopsis of $guide leaves out $option"
        status=1
    fi
done

# The footer: .TH TITLE SECTION DATE "SOURCE" "MANUAL".
footer=$(sed -n -E 's/^\.TH [^ ]+ [^ ]+ [^ ]+ "([^"]*)".*/\1/p' "$man_page")
if [ "$footer" != "$("$host" --version)" ]; then
    echo "the manual page's footer says '$footer', tarnwick --version '$("$host" --version)'"
    status=1
fi
exit "$status"
