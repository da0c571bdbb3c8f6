# fish completion for wegbild-calc: flags, drive models, door kinds, leaf arrangements,
# languages and door files. Flags already on the line, and flags the tool would refuse beside them, are not
# offered.

# Reads the line before the word being completed: the flags given ("--flag value" or
# "--flag=value"; a flag whose value is being typed is not given yet) and the values the
# tool's rules depend on, into the __wegbild_calc_* variables.
function __wegbild_calc_read_line
    set -g __wegbild_calc_given
    set -g __wegbild_calc_model ''
    set -g __wegbild_calc_leaves ''
    set -g __wegbild_calc_door ''
    set -g __wegbild_calc_swept ''
    set -l tokens (commandline -opc)
    set -l i 2
    while test $i -le (count $tokens)
        set -l flag $tokens[$i]
        set -l value ''
        if string match -q -- '--*=*' $flag
            set value (string replace -r -- '^[^=]*=' '' $flag)
            set flag (string replace -r -- '=.*$' '' $flag)
        else if string match -q -- '--*' $flag
            and not contains -- $flag --json --csv --all-models --help --version
            set i (math $i + 1)
            test $i -le (count $tokens); or break
            set value $tokens[$i]
        end
        set i (math $i + 1)
        set -a __wegbild_calc_given $flag
        set value (string lower -- $value)
        switch $flag
            case --model
                set __wegbild_calc_model (string replace -a -r -- '[- ]' '' $value)
            case --leaves
                set __wegbild_calc_leaves $value
            case --door
                set __wegbild_calc_door $value
            case --sweep
                set __wegbild_calc_swept (string replace -r -- '=.*$' '' $value)
        end
    end
end

# Whether flag may be offered: it is not given, and no given flag or value makes the tool
# refuse it. --json and --csv exclude each other; --all-models, --solve and --sweep each
# other; --all-models --model; --solve --mass and --csv; --sweep the number it sweeps; a PKS
# model (TRK in English) --pinion and --torque; a single leaf and a vertical door --mass2;
# --save, which writes one door, --all-models, --solve and --sweep.
function __wegbild_calc_offers --argument-names flag
    __wegbild_calc_read_line
    set -l given $__wegbild_calc_given
    set -l excluded $given
    contains -- --json $given; and set -a excluded --csv
    contains -- --csv $given; and set -a excluded --json --solve
    contains -- --all-models $given; and set -a excluded --model --solve --sweep --save
    contains -- --model $given; and set -a excluded --all-models
    contains -- --solve $given; and set -a excluded --all-models --sweep --mass --csv --save
    contains -- --sweep $given; and set -a excluded --all-models --solve --save --$__wegbild_calc_swept
    contains -- --save $given; and set -a excluded --all-models --solve --sweep
    contains -- --mass $given; and set -a excluded --solve
    string match -q -r -- '^(pks|trk)' $__wegbild_calc_model; and set -a excluded --pinion --torque
    if test "$__wegbild_calc_leaves" = single; or test "$__wegbild_calc_door" = vertical
        set -a excluded --mass2
    end
    not contains -- $flag $excluded
end

# The values of a flag (model, door, leaves, sweep) that the given values do not rule out: a
# PKS model fixes the pinion and T max; only an RG model moves a vertical door, which has a
# single leaf and so no second mass.
function __wegbild_calc_values --argument-names kind
    __wegbild_calc_read_line
    set -l given $__wegbild_calc_given
    switch $kind
        case model
            set -l models RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6
            if test "$__wegbild_calc_door" != vertical
                set -a models VLM-1 VLM-2
                if not contains -- --pinion $given; and not contains -- --torque $given
                    set -a models PKS-1 PKS-2 PKS-3
                end
            end
            printf '%s\n' $models
        case door
            echo horizontal
            if not string match -q -r -- '^(vlm|pks|trk)' $__wegbild_calc_model
                and not contains -- $__wegbild_calc_leaves opposing telescopic
                and not contains -- --mass2 $given
                echo vertical
            end
        case leaves
            if test "$__wegbild_calc_door" = vertical
                echo single
            else if contains -- --mass2 $given
                printf '%s\n' opposing telescopic
            else
                printf '%s\n' single opposing telescopic
            end
        case sweep
            # A number that could be given as its flag; its range follows the "=".
            for name in mass mass2 travel rolling-friction static-friction pinion torque time \
                    energy-limit force-limit
                __wegbild_calc_offers --$name; and echo $name=
            end
    end
end

# Door files (*.wegbild, in any case) and the folders that may hold them, for the token being
# completed.
function __wegbild_calc_door_files
    set -l token (commandline -ct)
    for path in $token*
        if test -d $path
            echo $path/
        else if string match -q -i -- '*.wegbild' $path
            echo $path
        end
    end
end

complete -c wegbild-calc -f
# The first word may name a door file, which the flags then change.
complete -c wegbild-calc -n '__fish_is_first_arg; and not string match -q -- "-*" (commandline -ct)' -k -a '(__wegbild_calc_door_files)'

complete -c wegbild-calc -l model -x -n '__wegbild_calc_offers --model' -d 'drive model' -a '(__wegbild_calc_values model)'
complete -c wegbild-calc -l pinion -x -n '__wegbild_calc_offers --pinion' -d 'pinion diameter in mm'
complete -c wegbild-calc -l torque -x -n '__wegbild_calc_offers --torque' -d 'maximum drive torque T max in Nm'
complete -c wegbild-calc -l door -x -n '__wegbild_calc_offers --door' -d 'door kind' -a '(__wegbild_calc_values door)'
complete -c wegbild-calc -l leaves -x -n '__wegbild_calc_offers --leaves' -d 'leaf arrangement' -a '(__wegbild_calc_values leaves)'
complete -c wegbild-calc -l mass -x -n '__wegbild_calc_offers --mass' -d 'mass of the (first) leaf in kg'
complete -c wegbild-calc -l mass2 -x -n '__wegbild_calc_offers --mass2' -d 'mass of the second leaf in kg'
complete -c wegbild-calc -l travel -x -n '__wegbild_calc_offers --travel' -d 'travel in mm'
complete -c wegbild-calc -l rolling-friction -x -n '__wegbild_calc_offers --rolling-friction' -d 'rolling friction in N'
complete -c wegbild-calc -l static-friction -x -n '__wegbild_calc_offers --static-friction' -d 'static friction in N'
complete -c wegbild-calc -l time -x -n '__wegbild_calc_offers --time' -d 'designated closing time in s'
complete -c wegbild-calc -l energy-limit -x -n '__wegbild_calc_offers --energy-limit' -d 'kinetic energy in J the EN953 profile may carry'
complete -c wegbild-calc -l force-limit -x -n '__wegbild_calc_offers --force-limit' -d 'closing force in N the drive may exert'
complete -c wegbild-calc -l solve -x -n '__wegbild_calc_offers --solve' -d 'what to solve for' -a 'max-mass max-mass-movable'
complete -c wegbild-calc -l sweep -x -n '__wegbild_calc_offers --sweep' -d 'one row per value of a number' -a '(__wegbild_calc_values sweep)'
complete -c wegbild-calc -l lang -x -n '__wegbild_calc_offers --lang' -d 'language of the texts' -a 'de en'
complete -c wegbild-calc -l json -n '__wegbild_calc_offers --json' -d 'JSON output'
complete -c wegbild-calc -l csv -n '__wegbild_calc_offers --csv' -d 'CSV output'
complete -c wegbild-calc -l save -x -n '__wegbild_calc_offers --save' -d 'also write the door as a door file' -a '(__wegbild_calc_door_files)'
complete -c wegbild-calc -l all-models -n '__wegbild_calc_offers --all-models' -d 'the door with every drive model'
complete -c wegbild-calc -s h -l help -d 'print the help and exit'
complete -c wegbild-calc -l version -d 'print the version and exit'
