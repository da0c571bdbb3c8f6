#!/bin/bash
# Loads the shell completions of wegbild-calc into bash (with and without the bash-completion
# package), fish and zsh, completes command lines as a user would press Tab, and checks the
# offers: flags, models, door kinds, leaf arrangements. The flags and models offered must be
# exactly those the tool itself names (its --help and its survey), so the completions cannot
# drift from the tool.
# Usage: CheckCompletions.sh WEGBILD_CALC COMPLETIONS_DIR
set -u

tool=$1
dir=$2
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect WHAT EXPECTED ACTUAL: both are lists, compared as sorted sets of lines.
expect() {
    local what=$1 expected actual
    expected=$(printf '%s\n' $2 | sort -u)
    actual=$(printf '%s\n' $3 | sort -u)
    if [[ "$expected" != "$actual" ]]; then
        fail "$what: expected [$(echo $expected)], got [$(echo $actual)]"
    else
        echo "ok: $what"
    fi
}

# ---- What the tool itself names -------------------------------------------------------------
tool_flags=$("$tool" --help | grep -oE '^  (-h, )?--[a-z0-9-]+' | sed 's/^  //; s/^-h, //')
tool_models=$("$tool" --all-models --csv | tail -n +2 | cut -d, -f1)
if [[ -z "$tool_flags" || -z "$tool_models" ]]; then
    fail "the tool named no flags or no models"
fi

# ---- bash ---------------------------------------------------------------------------------
# bash_complete WITH_PACKAGE WORD...: the offers for the last word of the line of these words.
# bash hands a completion the words split at blanks and at the characters of COMP_WORDBREAKS:
# "--model=RG" arrives as "--model" "=" "RG", and the line holds them without blanks.
bash_complete() {
    local with_package=$1
    shift
    bash --norc --noprofile -c '
        with_package=$1; dir=$2; shift 2
        if [[ $with_package == yes ]]; then
            source /usr/share/bash-completion/bash_completion || exit 3
        fi
        source "$dir/wegbild-calc.bash" || exit 3
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_LINE=${COMP_LINE// = /=}
        COMP_POINT=${#COMP_LINE}
        _wegbild_calc wegbild-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' bash "$with_package" "$dir" "$@"
}

[[ -r /usr/share/bash-completion/bash_completion ]] ||
    fail "the bash-completion package is not installed"
for package in yes no; do
    label="bash (bash-completion: $package)"
    expect "$label: --mo" "--model" "$(bash_complete $package wegbild-calc --mo)"
    expect "$label: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(bash_complete $package wegbild-calc --model RG)"
    expect "$label: --model=RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(bash_complete $package wegbild-calc --model = RG)"
    expect "$label: --model (every model)" "$tool_models" \
        "$(bash_complete $package wegbild-calc --model '')"
    expect "$label: --door" "horizontal vertical" "$(bash_complete $package wegbild-calc --door '')"
    expect "$label: --leaves t" "telescopic" "$(bash_complete $package wegbild-calc --leaves t)"
    expect "$label: --mass (a number)" "" "$(bash_complete $package wegbild-calc --mass '')"
    expect "$label: --solve" "max-mass max-mass-movable" "$(bash_complete $package wegbild-calc --solve '')"
    expect "$label: --sweep en" "energy-limit=" "$(bash_complete $package wegbild-calc --sweep en)"
    expect "$label: every flag" "$tool_flags" \
        "$(bash_complete $package wegbild-calc --json --)"
done

# ---- fish ---------------------------------------------------------------------------------
fish_complete() {
    fish --no-config -c "source '$dir/wegbild-calc.fish'; complete -C '$1'" | cut -f1
}

if command -v fish >/dev/null; then
    expect "fish: --mo" "--model" "$(fish_complete 'wegbild-calc --mo')"
    expect "fish: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(fish_complete 'wegbild-calc --model RG')"
    expect "fish: --model (every model)" "$tool_models" "$(fish_complete 'wegbild-calc --model ')"
    expect "fish: --leaves" "single opposing telescopic" \
        "$(fish_complete 'wegbild-calc --leaves ')"
    expect "fish: every flag" "$tool_flags" "$(fish_complete 'wegbild-calc --')"
    expect "fish: --sweep f" "force-limit=" "$(fish_complete 'wegbild-calc --sweep f')"
else
    fail "fish is not installed"
fi

# ---- zsh ----------------------------------------------------------------------------------
# zsh completes only in an interactive shell; it runs in a pseudo-terminal, and a widget
# bound to Ctrl-T prints what the completion system offers for the line typed before it.
# The markers (READY, OFFER, ENDOFOFFERS) are put together at run time, so that the
# terminal's echo of the typed lines never holds them whole.
zsh_complete() {
    zsh -f -c '
        zmodload zsh/zpty || exit 3
        dir=$1 line=$2
        # read_until PATTERN: reads the terminal until its output matches, for up to 10 s.
        read_until() {
            local chunk i
            for i in {1..200}; do
                if zpty -r -t z chunk; then out+=$chunk; fi
                [[ $out == $~1 ]] && return 0
                sleep 0.05
            done
            return 1
        }
        zpty z zsh -f -i
        zpty -w z "bindkey -e; unsetopt beep; fpath=($dir \$fpath); autoload -Uz compinit; compinit -u -D"
        zpty -w z "m=OF; m+=FER; e=ENDOF; e+=OFFERS; p=REA; p+=DY"
        zpty -w z "_offer() { compadd() { builtin compadd -O _o \"\$@\"; print -rl -- \$m:\${^_o[@]}; builtin compadd \"\$@\" }; _main_complete; unfunction compadd; print -r -- \$e }"
        zpty -w z "zle -C offer complete-word _offer; bindkey \"^T\" offer; PS1=\"\$p> \""
        out=
        read_until "*READY> *" || exit 4
        out=
        zpty -n -w z "$line"$'"'"'\x14'"'"'
        read_until "*ENDOFOFFERS*" || exit 4
        zpty -d z
        print -r -- "$out" | tr -d "\r" | grep -oa "OFFER:[^[:space:]]*" | sed "s/^OFFER://"
    ' zsh "$dir" "$1"
}

if command -v zsh >/dev/null; then
    expect "zsh: --mo" "--model" "$(zsh_complete 'wegbild-calc --mo')"
    expect "zsh: --model RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(zsh_complete 'wegbild-calc --model RG')"
    expect "zsh: --model=RG" "RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6" \
        "$(zsh_complete 'wegbild-calc --model=RG')"
    expect "zsh: --door" "horizontal vertical" "$(zsh_complete 'wegbild-calc --door ')"
    expect "zsh: every flag" "$tool_flags" "$(zsh_complete 'wegbild-calc --')"
    expect "zsh: --sweep t" "travel time torque" "$(zsh_complete 'wegbild-calc --sweep t')"
    expect "zsh: --solve" "max-mass max-mass-movable" "$(zsh_complete 'wegbild-calc --solve ')"
else
    fail "zsh is not installed"
fi

if ((failures > 0)); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "every completion check passed"
