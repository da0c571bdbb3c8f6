# bash completion for wegbild-calc                                      -*- shell-script -*-
# Flags, drive models, door kinds, leaf arrangements and languages. Works with the
# bash-completion package (which loads it on demand) and without it (source this file).

_wegbild_calc()
{
    local cur prev
    if declare -F _init_completion >/dev/null 2>&1; then
        local words cword split
        _init_completion -s || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        # Without bash-completion, "--model=RG" arrives as "--model" "=" "RG".
        if [[ $cur == = ]]; then
            cur=
        elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
            prev=${COMP_WORDS[COMP_CWORD - 2]}
        elif [[ $cur == --*=* ]]; then
            prev=${cur%%=*}
            cur=${cur#*=}
        fi
    fi

    local models="RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6 VLM-1 VLM-2 PKS-1 PKS-2 PKS-3"
    local numbers="mass mass2 travel rolling-friction static-friction pinion torque time
        energy-limit force-limit"
    case $prev in
        --model)
            COMPREPLY=($(compgen -W "$models" -- "$cur"))
            return
            ;;
        --door)
            COMPREPLY=($(compgen -W "horizontal vertical" -- "$cur"))
            return
            ;;
        --leaves)
            COMPREPLY=($(compgen -W "single opposing telescopic" -- "$cur"))
            return
            ;;
        --lang)
            COMPREPLY=($(compgen -W "de en" -- "$cur"))
            return
            ;;
        --solve)
            COMPREPLY=($(compgen -W "max-mass max-mass-movable" -- "$cur"))
            return
            ;;
        --sweep)
            # The number to sweep; its range follows the "=".
            COMPREPLY=($(compgen -W "$numbers" -S = -- "$cur"))
            compopt -o nospace 2>/dev/null
            return
            ;;
        --mass | --mass2 | --travel | --rolling-friction | --static-friction | --pinion | \
            --torque | --time | --energy-limit | --force-limit)
            # A number: nothing to offer.
            COMPREPLY=()
            return
            ;;
    esac

    local flags="--model --pinion --torque --door --leaves --mass --mass2 --travel
        --rolling-friction --static-friction --time --energy-limit --force-limit --solve
        --sweep --lang --json --csv --all-models --help --version"
    if [[ $cur == -* || -z $cur ]]; then
        COMPREPLY=($(compgen -W "$flags" -- "$cur"))
    fi
}
complete -F _wegbild_calc wegbild-calc
