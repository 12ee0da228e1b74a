/*
 * Holds two texts that belong together: the commands, and the output expected when they run in
 * order from the top. Most commands give one line back, but events gives a list closed by "end",
 * and prefs dump gives key=value lines with no closing mark, so the texts cannot be paired by line
 * number. All runs share one game, one seed and one store, so each part builds on those before it.
 * A command that is added, dropped or moved needs its answers changed at the matching place, and
 * can shift the answers after it.
 */
#pragma once

// A console script that plays the level runs and the practice drills on a seeded game with
// a store that holds no pace keys (a lost run, a won run, a run that runs out of time, every
// drill), and the answers the game as designed gives to it, line by line. Recorded from the
// game before grown-ups could change its pace; a default store must keep answering the same.
namespace designed_run {

// The text starts right after the opening bracket, so there is no empty first command. In the
// first run the buttons are called in a fixed order whatever the question, which gives nine misses
// and five hits. In the second, h is set to 2 before each call of zwei, so all ten calls are hits
// whichever question was drawn. The third calls no button and lets eight blocks of 1000 frames of
// 0.1 seconds pass. A frame without a given step lasts 1/60 second: 50 frames add about 0.833 to
// timerd. The drills read h before each press, which tells hits from misses.
inline constexpr const char* script = R"trace(seed 11
clock 2026-12-23T08:00:00.0000000+01:00
prefs set anfang int 2
prefs set anfang3 int 2
prefs set sprache int 2
prefs set nalter int 9
prefs set modus int 2
load 2
press Canvas/Tiers/Easy/Levels/1
frame
scene
frame 200
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.eins
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.vier
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.drei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.eins
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.vier
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.drei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.eins
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.vier
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.drei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
call mmultip.eins
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 400
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
events
call mmultip.restart
frame
frame 200
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
set mmultip.h 2
call mmultip.zwei
frame 50
frame 600
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
events
call mmultip.restart
frame
frame 200
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
frame 1000 0.1
get mmultip.aufgabe
get mmultip.h
get mmultip.punkte
get mmultip.herz
get mmultip.vonxzahl
get mmultip.kkk
get mmultip.jjj
get mmultip.uuu
get timer.timerd
get timer.bonus
get timer.gameTime
get timer.minutes
get timer.seconds
events
prefs dump
load 6
frame 200
scene
get addierenmm.h
press Answer1
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
get addierenmm.h
press Answer2
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
get addierenmm.h
press Answer3
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
get addierenmm.h
press Answer4
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
get addierenmm.h
press Answer1
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
get addierenmm.h
press Answer2
frame 40
get addierenmm.vonxzahl
get addierenmm.herz
get timer.timerd
get timer.gameTime
get timer.stoptimer
frame 2000 0.1
get timer.timerd
get timer.stoptimer
get timer.minutes
events
load 7
frame 200
scene
get mmsicher.h
press Answer1
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
get mmsicher.h
press Answer2
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
get mmsicher.h
press Answer3
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
get mmsicher.h
press Answer4
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
get mmsicher.h
press Answer1
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
get mmsicher.h
press Answer2
frame 40
get mmsicher.vonxzahl
get mmsicher.herz
frame 2000 0.1
events
load 8
frame 200
scene
get mmultip1.h
press Answer1
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
get mmultip1.h
press Answer2
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
get mmultip1.h
press Answer3
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
get mmultip1.h
press Answer4
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
get mmultip1.h
press Answer1
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
get mmultip1.h
press Answer2
frame 40
get mmultip1.vonxzahl
get mmultip1.herz
frame 2000 0.1
events
load 9
frame 200
scene
get addieren.h
press Answer1
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
get addieren.h
press Answer2
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
get addieren.h
press Answer3
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
get addieren.h
press Answer4
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
get addieren.h
press Answer1
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
get addieren.h
press Answer2
frame 40
get addieren.x
get timeradd.timerd
get timeradd.gameTime
get timeradd.stoptimer
frame 2000 0.1
get timeradd.timerd
get timeradd.stoptimer
get timeradd.minutes
events
load 10
frame 200
scene
get addierenl.h
press Answer1
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
get addierenl.h
press Answer2
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
get addierenl.h
press Answer3
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
get addierenl.h
press Answer4
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
get addierenl.h
press Answer1
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
get addierenl.h
press Answer2
frame 40
get addierenl.x
get timeraddl.timerd
get timeraddl.gameTime
get timeraddl.stoptimer
frame 2000 0.1
get timeraddl.timerd
get timeraddl.stoptimer
get timeraddl.minutes
events
load 11
frame 30
scene
prefs dump
)trace";

// At the start h is 3, so zwei, eins and vier raise herz to 3 while punkte stays 0; drei then
// gives 101 points, the next hit makes 202, and the miss after it returns punkte to 0. Digits such
// as 1.0499997 carry float rounding, so summing the frame times differently would change them.
// Error lines are expected output too: in scene 6 the buttons are inactive after the third miss,
// and herz stays 3 through three more presses. Both dumps are equal, so the drills between them
// leave the stored values as they were.
inline constexpr const char* answers = R"trace(ok
ok
ok
ok
ok
ok
ok
ok
ok
ok
1
ok
"3 + 3 = ?"
3
0
0
0
0
0
0
0.21666667
0
60
0
60
ok
ok
"3 + 3 = ?"
3
0
1
0
0
0
0
1.0499997
0
60
0
59
ok
ok
"3 + 3 = ?"
3
0
2
0
0
0
0
1.8833323
0
60
0
59
ok
ok
"3 + 3 = ?"
3
0
3
0
2
0
2
2.7166648
0
60
0
58
ok
ok
"3 + 3 = ?"
2
101
3
1
2
0
2
0.81666654
231.35735
60
0
60
ok
ok
"6 = ?"
3
202
3
2
2
0
2
0.81666654
470.3907
60
0
60
ok
ok
"6 = ?"
3
0
4
2
2
0
2
1.6499991
470.3907
60
0
59
ok
ok
"6 = ?"
3
0
5
2
1
0
2
2.4833317
470.3907
60
0
58
ok
ok
"6 = ?"
1
101
5
3
1
0
2
0.81666654
702.6907
60
0
60
ok
ok
"6 = ?"
1
0
6
3
1
0
2
1.6499991
702.6907
60
0
59
ok
ok
"3 + ? =6"
1
101
6
4
1
0
2
0.81666654
938.35736
60
0
60
ok
ok
"3 + ? =6"
1
0
7
4
1
0
2
1.6499991
938.35736
60
0
59
ok
ok
"3 + ? =6"
1
0
8
4
1
0
2
2.4833317
938.35736
60
0
58
ok
ok
"3 + ? =6"
1
0
9
4
1
0
2
3.3166642
938.35736
60
0
57
ok
ok
"3 + 3 = ?"
2
101
9
5
1
0
2
0.81666654
1167.2906
60
0
60
ok
"3 + 3 = ?"
2
101
9
5
1
0
2
7.4833765
1167.2906
60
0
53
play music1
play music1
play wrong
play wrong
play wrong
play correct
play rattle
play correct
stop rattle
play wrong
play rattle
play wrong
stop rattle
play rattle
play correct
play wrong
play correct
stop rattle
play wrong
play wrong
play wrong
play correct
end
ok
ok
ok
"3 + 3 = ?"
1
0
0
0
0
0
0
0.3333334
0
60
0
60
ok
ok
ok
"6 = ?"
3
101
0
1
0
0
0
0.81666654
240.98602
60
0
60
ok
ok
ok
"3 + ? =6"
3
202
0
2
0
0
0
0.81666654
480.01935
60
0
60
ok
ok
ok
"6 = ?"
2
303
0
3
0
0
0
0.81666654
719.0527
60
0
60
ok
ok
ok
"6 = ?"
3
404
0
4
0
0
0
0.81666654
958.086
60
0
60
ok
ok
ok
"3 + 3 = ?"
4
505
0
5
0
0
0
0.81666654
1197.1194
60
0
60
ok
ok
ok
"3 + 3 = ?"
3
606
0
6
0
0
0
0.81666654
1436.1527
60
0
60
ok
ok
ok
"3 + ? =6"
3
707
0
7
0
0
0
0.81666654
1675.186
60
0
60
ok
ok
ok
"6 = ?"
3
808
0
8
0
0
0
0.81666654
1914.2194
60
0
60
ok
ok
ok
"3 + ? =6"
2
909
0
9
0
0
0
0.81666654
2153.2527
60
0
60
ok
ok
ok
ok
"3 + ? =6"
4
1010
0
10
0
1
2
0.6666667
2392.2861
60
0
60
play music1
play correct
play correct
play correct
play correct
play correct
play correct
play correct
play correct
play correct
play correct
play rattle
stop rattle
play rattle
stop rattle
play rattle
play rattle
stop rattle
play rattle
stop rattle
stop rattle
play rattle
stop rattle
play rattle
stop rattle
end
ok
ok
ok
ok
"6 = ?"
4
0
0
0
1
0
2
100.332375
0
60
-1
20
ok
"6 = ?"
4
0
0
0
1
0
2
200.33636
0
60
-3
40
ok
"6 = ?"
4
0
0
0
1
0
2
300.34247
0
60
-5
60
ok
"6 = ?"
4
0
0
0
1
0
2
400.34857
0
60
-6
20
ok
"6 = ?"
4
0
0
0
1
0
2
500.35468
0
60
-8
40
ok
"6 = ?"
4
0
0
0
1
0
2
600.3338
0
60
-10
60
ok
"6 = ?"
4
0
0
0
1
0
2
700.3094
0
60
-11
20
ok
"6 = ?"
4
0
0
0
1
0
2
800.285
0
60
-13
40
play music1
end
-999add=3
1add=1
anfang=2
anfang3=2
einfachadd=1
level0=4
leveladd=1
levellosadd=1
load2=1
max=2000
modus=2
nalter=0
s1add=0
s2add=2
spleveladd=1
sprache=2
sschwadd=2
sterneadd=3
xp0=872
ok
ok
6
4
ok
ok
0
1
0.9999997
60
false
4
ok
ok
0
2
1.6666658
60
false
4
ok
ok
0
3
2.3333318
60
false
4
error: button "Answer4" is inactive
ok
0
3
2.9999979
60
false
4
error: button "Answer1" is inactive
ok
0
3
3.666664
60
false
4
error: button "Answer2" is inactive
ok
0
3
4.3333344
60
false
ok
204.33662
true
-3
play music1
play wrong
play wrong
play wrong
end
ok
ok
7
4
ok
ok
0
1
4
ok
ok
0
2
4
ok
ok
0
3
4
ok
ok
0
3
4
ok
ok
1
4
1
ok
ok
1
5
ok
end
ok
ok
8
1
ok
ok
1
0
4
ok
ok
1
1
4
ok
ok
1
2
4
ok
ok
2
2
2
ok
ok
2
3
2
ok
ok
3
3
ok
end
ok
ok
9
2
ok
ok
4
3.999997
60
false
2
ok
ok
87
2.666663
60
false
3
ok
ok
80
1.333329
60
false
2
ok
ok
80
1.999995
60
false
2
ok
ok
80
2.666661
60
false
2
ok
ok
97
1.333327
60
false
ok
201.33643
true
-3
end
ok
ok
10
3
ok
ok
2
3.999997
60
false
3
ok
ok
2
4.666672
60
false
3
ok
ok
7
3.3333385
60
false
1
ok
ok
7
4.000005
60
false
1
ok
ok
5
2.666671
60
false
3
ok
ok
5
3.333337
60
false
ok
203.33656
true
-3
end
ok
ok
11
-999add=3
1add=1
anfang=2
anfang3=2
einfachadd=1
level0=4
leveladd=1
levellosadd=1
load2=1
max=2000
modus=2
nalter=0
s1add=0
s2add=2
spleveladd=1
sprache=2
sschwadd=2
sterneadd=3
xp0=872
)trace";

}  // namespace designed_run
