# fish completion for wegbild-calc: flags, drive models, door kinds, leaf arrangements and
# languages.

complete -c wegbild-calc -f

complete -c wegbild-calc -l model -x -d 'drive model' -a 'RGe-1 RG-2 RG-3 RG-4 RG-5 RG-6 VLM-1 VLM-2 PKS-1 PKS-2 PKS-3'
complete -c wegbild-calc -l pinion -x -d 'pinion diameter in mm'
complete -c wegbild-calc -l torque -x -d 'maximum drive torque T max in Nm'
complete -c wegbild-calc -l door -x -d 'door kind' -a 'horizontal vertical'
complete -c wegbild-calc -l leaves -x -d 'leaf arrangement' -a 'single opposing telescopic'
complete -c wegbild-calc -l mass -x -d 'mass of the (first) leaf in kg'
complete -c wegbild-calc -l mass2 -x -d 'mass of the second leaf in kg'
complete -c wegbild-calc -l travel -x -d 'travel in mm'
complete -c wegbild-calc -l rolling-friction -x -d 'rolling friction in N'
complete -c wegbild-calc -l static-friction -x -d 'static friction in N'
complete -c wegbild-calc -l time -x -d 'designated closing time in s'
complete -c wegbild-calc -l energy-limit -x -d 'kinetic energy in J the EN953 profile may carry'
complete -c wegbild-calc -l force-limit -x -d 'closing force in N the drive may exert'
complete -c wegbild-calc -l solve -x -d 'what to solve for' -a 'max-mass max-mass-movable'
complete -c wegbild-calc -l sweep -x -d 'one row per value of a number' -a 'mass= mass2= travel= rolling-friction= static-friction= pinion= torque= time= energy-limit= force-limit='
complete -c wegbild-calc -l lang -x -d 'language of the texts' -a 'de en'
complete -c wegbild-calc -l json -d 'JSON output'
complete -c wegbild-calc -l csv -d 'CSV output'
complete -c wegbild-calc -l all-models -d 'the door with every drive model'
complete -c wegbild-calc -s h -l help -d 'print the help and exit'
complete -c wegbild-calc -l version -d 'print the version and exit'
