# bash completion for wegbild-calc                                      -*- shell-script -*-
# Flags, drive models, door kinds, leaf arrangements, languages and door files. Works with the
# bash-completion package (which loads it on demand) and without it (source this file).
# Flags already on the line, and flags the tool would refuse beside them, are not offered.

_wegbild_calc()
{
    local cur prev
    local -a typed
    if declare -F _init_completion >/dev/null 2>&1; then
        local words cword split
        _init_completion -s || return
        typed=("${words[@]:1:cword-1}")
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        typed=("${COMP_WORDS[@]:1:COMP_CWORD-1}")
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

    # The flags given before the word being completed, and the values that matter to the
    # tool's rules; "--flag = value" (split at "=" without bash-completion) counts as one.
    local given=" " model= leaves= door= swept= flag value i=0
    while ((i < ${#typed[@]})); do
        flag=${typed[i]}
        value=
        if [[ $flag == --*=* ]]; then
            value=${flag#*=}
            flag=${flag%%=*}
        elif [[ ${typed[i + 1]-} == = ]]; then
            value=${typed[i + 2]-}
            ((i += 2))
        else
            case $flag in
                --json | --csv | --all-models | --help | -h | --version) ;;
                --*) value=${typed[i + 1]-} && ((i++)) ;;
            esac
        fi
        ((i++))
        given+="$flag "
        value=${value,,}
        case $flag in
            --model) model=${value//[-\"\' ]/} ;; # "PKS 3" as typed, in its quotes
            --leaves) leaves=$value ;;
            --door) door=$value ;;
            --sweep) swept=${value%%=*} ;;
        esac
    done

    # The models a given value does not rule out: a PKS model fixes the pinion and T max, and
    # only an RG model moves a vertical door. The tool takes a model's name in any case; what
    # is typed in lower case is completed so.
    local models="RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6 VLM-1 VLM-2 PKS-1 PKS-2 PKS-3"
    if [[ $door == vertical ]]; then
        models="RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6"
    elif [[ $given == *" --pinion "* || $given == *" --torque "* ]]; then
        models="RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6 VLM-1 VLM-2"
    fi
    if [[ -n $cur && $cur == "${cur,,}" ]]; then
        models=${models,,}
    fi
    # A vertical door has a single leaf, which has no second mass, and only RG models move it.
    local doors="horizontal vertical" arrangements="single opposing telescopic"
    if [[ $model == vlm* || $model == pks* || $model == trk* || $leaves == opposing ||
        $leaves == telescopic || $given == *" --mass2 "* ]]; then
        doors=horizontal
    fi
    if [[ $door == vertical ]]; then
        arrangements=single
    elif [[ $given == *" --mass2 "* ]]; then
        arrangements="opposing telescopic"
    fi
    # What the given flags exclude, by the tool's rules: --json and --csv each other;
    # --all-models, --solve and --sweep each other; --all-models --model; --solve --mass and
    # --csv; --sweep the number it sweeps; a PKS model (TRK in English) --pinion and --torque;
    # a single leaf and a vertical door --mass2.
    local excluded=$given
    # --save writes one door: not with --all-models, --solve or --sweep.
    [[ $given == *" --json "* ]] && excluded+="--csv "
    [[ $given == *" --csv "* ]] && excluded+="--json --solve "
    [[ $given == *" --all-models "* ]] && excluded+="--model --solve --sweep --save "
    [[ $given == *" --model "* ]] && excluded+="--all-models "
    [[ $given == *" --solve "* ]] && excluded+="--all-models --sweep --mass --csv --save "
    [[ $given == *" --sweep "* ]] && excluded+="--all-models --solve --save --$swept "
    [[ $given == *" --save "* ]] && excluded+="--all-models --solve --sweep "
    [[ $given == *" --mass "* ]] && excluded+="--solve "
    [[ $model == pks* || $model == trk* ]] && excluded+="--pinion --torque "
    [[ $leaves == single || $door == vertical ]] && excluded+="--mass2 "

    local numbers="mass mass2 travel rolling-friction static-friction pinion torque time
        energy-limit force-limit"
    case $prev in
        --model)
            COMPREPLY=($(compgen -W "$models" -- "$cur"))
            return
            ;;
        --door)
            COMPREPLY=($(compgen -W "$doors" -- "$cur"))
            return
            ;;
        --leaves)
            COMPREPLY=($(compgen -W "$arrangements" -- "$cur"))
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
            # A number to sweep that could be given as its flag; its range follows the "=".
            local name free=
            for name in $numbers; do
                [[ $excluded == *" --$name "* ]] || free+=" $name"
            done
            COMPREPLY=($(compgen -W "$free" -S = -- "$cur"))
            compopt -o nospace 2>/dev/null
            return
            ;;
        --save)
            _wegbild_calc_door_files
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
        --sweep --lang --json --csv --save --all-models --help --version" offered=
    for flag in $flags; do
        [[ $excluded == *" $flag "* ]] || offered+=" $flag"
    done
    if [[ $cur == -* || -z $cur ]]; then
        COMPREPLY=($(compgen -W "$offered" -- "$cur"))
    fi
    # The first word may name a door file, which the flags then change.
    if ((${#typed[@]} == 0)) && [[ $cur != -* ]]; then
        local -a flagOffers=("${COMPREPLY[@]}")
        _wegbild_calc_door_files
        COMPREPLY+=("${flagOffers[@]}")
    fi
}

# Door files (*.wegbild, in any case) and folders that lead to them, for the word being
# completed ($cur).
_wegbild_calc_door_files()
{
    COMPREPLY=()
    if declare -F _filedir >/dev/null 2>&1; then
        _filedir wegbild
        return
    fi
    local path
    while IFS= read -r path; do
        if [[ -d $path || ${path,,} == *.wegbild ]]; then
            COMPREPLY+=("$path")
        fi
    done < <(compgen -f -- "$cur")
    compopt -o filenames 2>/dev/null
}
complete -F _wegbild_calc wegbild-calc
