# Every libFuzzer target of fuzz/, sourced by scripts/test.sh and scripts/fuzz.sh: NAME:LEN,
# where build/fuzz/fuzz/NAME_fuzz is the program, fuzz/corpus/NAME its seeds and LEN the
# longest input it is given.
# shellcheck shell=bash
fuzz_targets=(
  dispatch:600          # datagrams up to 600 bytes (an ArtDmx has 530)
  watch:600             # the same datagrams, to the watch beside the session
  remote_host:300       # destination texts past their 127 counted characters
  gbk:128               # names up to twice the long name's 64 bytes
  profile:4096          # profile files (the program writes about 450 bytes)
  patch_sheet:4096      # patch sheets of a few rows, CSV or JSON
  nodesim_options:512   # command lines, the arguments split at zero bytes
  controller:2048       # a few datagrams, each with its sender and the time before it
  node:2048             # the same, into another maker's node
  udp_holder:1024       # socket tables of a few lines (about 150 bytes a line)
)

# The longest input of target $1.
fuzz_max_len() {
  local entry
  for entry in "${fuzz_targets[@]}"; do
    if [ "${entry%%:*}" = "$1" ]; then
      echo "${entry#*:}"
      return
    fi
  done
  echo "no fuzz target $1" >&2
  return 1
}
