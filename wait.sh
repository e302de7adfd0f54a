#!/bin/bash
cd /tmp/i23
B=/work/wt-23/build/brindleton
$B --data-dir /tmp/i23/alice --seed 3 --frames $1 --play versus --screenshot /tmp/i23/alice_wait.png > alice_w.log 2>&1 &
A=$!
$B --data-dir /tmp/i23/bruno --seed 4 --frames $1 --play versus --screenshot /tmp/i23/bruno_wait.png > bruno_w.log 2>&1 &
C=$!
wait $A $C
