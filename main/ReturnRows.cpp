// Written by `make returns` (bench/main/MeasureReturns.cpp): for each area, sets of objects with
// their price and the mean repair bill of the rounds the skilled player played with them
// (4 seeds, 8 rounds each); the comment gives the kinds and the return.
#include "main/ReturnTable.h"

const std::vector<RoundReturn>& ReturnTable::Rows() {
  static const std::vector<RoundReturn> rows = {
      {1, {1, 1, 0, 0, 0}, 200, 151.9, 32},  // rock rock 0.76
      {1, {14, 14, 0, 0, 0}, 220, 129.2, 32},  // balloon balloon 0.59
      {1, {8, 8, 0, 0, 0}, 250, 62.3, 32},  // beachBall beachBall 0.25
      {1, {6, 6, 0, 0, 0}, 270, 208.9, 32},  // nails nails 0.77
      {1, {3, 3, 0, 0, 0}, 290, 144.3, 32},  // egg egg 0.50
      {1, {15, 15, 0, 0, 0}, 320, 169.9, 32},  // sodaCan sodaCan 0.53
      {1, {1, 14, 0, 0, 0}, 210, 152.0, 32},  // rock balloon 0.72
      {1, {1, 8, 0, 0, 0}, 225, 81.1, 32},  // rock beachBall 0.36
      {1, {1, 6, 0, 0, 0}, 235, 329.3, 32},  // rock nails 1.40
      {1, {1, 3, 0, 0, 0}, 245, 163.3, 32},  // rock egg 0.67
      {1, {1, 15, 0, 0, 0}, 260, 135.3, 32},  // rock sodaCan 0.52
      {1, {14, 8, 0, 0, 0}, 235, 91.1, 32},  // balloon beachBall 0.39
      {1, {14, 6, 0, 0, 0}, 245, 303.6, 32},  // balloon nails 1.24
      {1, {14, 3, 0, 0, 0}, 255, 159.7, 32},  // balloon egg 0.63
      {1, {14, 15, 0, 0, 0}, 270, 145.6, 32},  // balloon sodaCan 0.54
      {1, {8, 6, 0, 0, 0}, 260, 233.0, 32},  // beachBall nails 0.90
      {1, {8, 3, 0, 0, 0}, 270, 91.1, 32},  // beachBall egg 0.34
      {1, {8, 15, 0, 0, 0}, 285, 81.8, 32},  // beachBall sodaCan 0.29
      {1, {6, 3, 0, 0, 0}, 280, 316.5, 32},  // nails egg 1.13
      {1, {6, 15, 0, 0, 0}, 295, 257.7, 32},  // nails sodaCan 0.87
      {1, {3, 15, 0, 0, 0}, 305, 166.9, 32},  // egg sodaCan 0.55
      {2, {6, 6, 6, 0, 0}, 405, 301.4, 32},  // nails nails nails 0.74
      {2, {3, 3, 3, 0, 0}, 435, 259.4, 32},  // egg egg egg 0.60
      {2, {15, 15, 15, 0, 0}, 480, 272.1, 32},  // sodaCan sodaCan sodaCan 0.57
      {2, {12, 12, 12, 0, 0}, 510, 176.9, 32},  // grenade grenade grenade 0.35
      {2, {7, 7, 7, 0, 0}, 540, 160.6, 32},  // stuffedCat stuffedCat stuffedCat 0.30
      {2, {4, 4, 4, 0, 0}, 585, 73.5, 32},  // paintBucket paintBucket paintBucket 0.13
      {2, {6, 3, 3, 0, 0}, 425, 456.5, 32},  // nails egg egg 1.07
      {2, {6, 6, 3, 0, 0}, 415, 420.4, 32},  // nails nails egg 1.01
      {2, {6, 15, 15, 0, 0}, 455, 474.4, 32},  // nails sodaCan sodaCan 1.04
      {2, {6, 6, 15, 0, 0}, 430, 494.1, 32},  // nails nails sodaCan 1.15
      {2, {6, 12, 12, 0, 0}, 475, 326.5, 32},  // nails grenade grenade 0.69
      {2, {6, 6, 12, 0, 0}, 440, 324.2, 32},  // nails nails grenade 0.74
      {2, {6, 7, 7, 0, 0}, 495, 301.4, 32},  // nails stuffedCat stuffedCat 0.61
      {2, {6, 6, 7, 0, 0}, 450, 403.3, 32},  // nails nails stuffedCat 0.90
      {2, {6, 4, 4, 0, 0}, 525, 288.5, 32},  // nails paintBucket paintBucket 0.55
      {2, {6, 6, 4, 0, 0}, 465, 238.7, 32},  // nails nails paintBucket 0.51
      {2, {3, 15, 15, 0, 0}, 465, 241.2, 32},  // egg sodaCan sodaCan 0.52
      {2, {3, 3, 15, 0, 0}, 450, 250.5, 32},  // egg egg sodaCan 0.56
      {2, {3, 12, 12, 0, 0}, 485, 329.2, 32},  // egg grenade grenade 0.68
      {2, {3, 3, 12, 0, 0}, 460, 293.4, 32},  // egg egg grenade 0.64
      {2, {3, 7, 7, 0, 0}, 505, 174.3, 32},  // egg stuffedCat stuffedCat 0.35
      {2, {3, 3, 7, 0, 0}, 470, 216.3, 32},  // egg egg stuffedCat 0.46
      {2, {3, 4, 4, 0, 0}, 535, 161.6, 32},  // egg paintBucket paintBucket 0.30
      {2, {3, 3, 4, 0, 0}, 485, 210.0, 32},  // egg egg paintBucket 0.43
      {2, {15, 12, 12, 0, 0}, 500, 335.3, 32},  // sodaCan grenade grenade 0.67
      {2, {15, 15, 12, 0, 0}, 490, 268.6, 32},  // sodaCan sodaCan grenade 0.55
      {2, {15, 7, 7, 0, 0}, 520, 143.8, 32},  // sodaCan stuffedCat stuffedCat 0.28
      {2, {15, 15, 7, 0, 0}, 500, 245.4, 32},  // sodaCan sodaCan stuffedCat 0.49
      {2, {15, 4, 4, 0, 0}, 550, 247.2, 32},  // sodaCan paintBucket paintBucket 0.45
      {2, {15, 15, 4, 0, 0}, 515, 214.0, 32},  // sodaCan sodaCan paintBucket 0.42
      {2, {12, 7, 7, 0, 0}, 530, 202.5, 32},  // grenade stuffedCat stuffedCat 0.38
      {2, {12, 12, 7, 0, 0}, 520, 284.6, 32},  // grenade grenade stuffedCat 0.55
      {2, {12, 4, 4, 0, 0}, 560, 107.4, 32},  // grenade paintBucket paintBucket 0.19
      {2, {12, 12, 4, 0, 0}, 535, 170.1, 32},  // grenade grenade paintBucket 0.32
      {2, {7, 4, 4, 0, 0}, 570, 115.0, 32},  // stuffedCat paintBucket paintBucket 0.20
      {2, {7, 7, 4, 0, 0}, 555, 141.0, 32},  // stuffedCat stuffedCat paintBucket 0.25
      {3, {12, 12, 12, 12, 0}, 680, 287.9, 32},  // grenade grenade grenade grenade 0.42
      {3, {7, 7, 7, 7, 0}, 720, 163.2, 32},  // stuffedCat stuffedCat stuffedCat stuffedCat 0.23
      {3, {4, 4, 4, 4, 0}, 780, 67.1, 32},  // paintBucket paintBucket paintBucket paintBucket 0.09
      {3, {2, 2, 2, 2, 0}, 820, 231.4, 32},  // flowerpot flowerpot flowerpot flowerpot 0.28
      {3, {9, 9, 9, 9, 0}, 880, 569.6, 32},  // anvil anvil anvil anvil 0.65
      {3, {16, 16, 16, 16, 0}, 920, 746.4, 32},  // tv tv tv tv 0.81
      {3, {12, 7, 7, 7, 0}, 710, 359.2, 32},  // grenade stuffedCat stuffedCat stuffedCat 0.51
      {3, {12, 12, 7, 7, 0}, 700, 408.6, 32},  // grenade grenade stuffedCat stuffedCat 0.58
      {3, {12, 12, 12, 7, 0}, 690, 501.0, 32},  // grenade grenade grenade stuffedCat 0.73
      {3, {12, 4, 4, 4, 0}, 755, 108.4, 32},  // grenade paintBucket paintBucket paintBucket 0.14
      {3, {12, 12, 4, 4, 0}, 730, 166.8, 32},  // grenade grenade paintBucket paintBucket 0.23
      {3, {12, 12, 12, 4, 0}, 705, 209.7, 32},  // grenade grenade grenade paintBucket 0.30
      {3, {12, 2, 2, 2, 0}, 785, 382.2, 32},  // grenade flowerpot flowerpot flowerpot 0.49
      {3, {12, 12, 2, 2, 0}, 750, 528.7, 32},  // grenade grenade flowerpot flowerpot 0.70
      {3, {12, 12, 12, 2, 0}, 715, 504.1, 32},  // grenade grenade grenade flowerpot 0.71
      {3, {12, 9, 9, 9, 0}, 830, 584.0, 32},  // grenade anvil anvil anvil 0.70
      {3, {12, 12, 9, 9, 0}, 780, 657.2, 32},  // grenade grenade anvil anvil 0.84
      {3, {12, 12, 12, 9, 0}, 730, 512.4, 32},  // grenade grenade grenade anvil 0.70
      {3, {12, 16, 16, 16, 0}, 860, 722.6, 32},  // grenade tv tv tv 0.84
      {3, {12, 12, 16, 16, 0}, 800, 581.7, 32},  // grenade grenade tv tv 0.73
      {3, {12, 12, 12, 16, 0}, 740, 566.7, 32},  // grenade grenade grenade tv 0.77
      {3, {7, 4, 4, 4, 0}, 765, 301.0, 32},  // stuffedCat paintBucket paintBucket paintBucket 0.39
      {3, {7, 7, 4, 4, 0}, 750, 330.9, 32},  // stuffedCat stuffedCat paintBucket paintBucket 0.44
      {3, {7, 7, 7, 4, 0}, 735, 294.2, 32},  // stuffedCat stuffedCat stuffedCat paintBucket 0.40
      {3, {7, 2, 2, 2, 0}, 795, 272.9, 32},  // stuffedCat flowerpot flowerpot flowerpot 0.34
      {3, {7, 7, 2, 2, 0}, 770, 291.4, 32},  // stuffedCat stuffedCat flowerpot flowerpot 0.38
      {3, {7, 7, 7, 2, 0}, 745, 253.8, 32},  // stuffedCat stuffedCat stuffedCat flowerpot 0.34
      {3, {7, 9, 9, 9, 0}, 840, 654.3, 32},  // stuffedCat anvil anvil anvil 0.78
      {3, {7, 7, 9, 9, 0}, 800, 620.9, 32},  // stuffedCat stuffedCat anvil anvil 0.78
      {3, {7, 7, 7, 9, 0}, 760, 348.6, 32},  // stuffedCat stuffedCat stuffedCat anvil 0.46
      {3, {7, 16, 16, 16, 0}, 870, 798.8, 32},  // stuffedCat tv tv tv 0.92
      {3, {7, 7, 16, 16, 0}, 820, 568.9, 32},  // stuffedCat stuffedCat tv tv 0.69
      {3, {7, 7, 7, 16, 0}, 770, 426.1, 32},  // stuffedCat stuffedCat stuffedCat tv 0.55
      {3, {4, 2, 2, 2, 0}, 810, 406.2, 32},  // paintBucket flowerpot flowerpot flowerpot 0.50
      {3, {4, 4, 2, 2, 0}, 800, 412.9, 32},  // paintBucket paintBucket flowerpot flowerpot 0.52
      {3, {4, 4, 4, 2, 0}, 790, 444.6, 32},  // paintBucket paintBucket paintBucket flowerpot 0.56
      {3, {4, 9, 9, 9, 0}, 855, 401.1, 32},  // paintBucket anvil anvil anvil 0.47
      {3, {4, 4, 9, 9, 0}, 830, 436.4, 32},  // paintBucket paintBucket anvil anvil 0.53
      {3, {4, 4, 4, 9, 0}, 805, 329.8, 32},  // paintBucket paintBucket paintBucket anvil 0.41
      {3, {4, 16, 16, 16, 0}, 885, 667.7, 32},  // paintBucket tv tv tv 0.75
      {3, {4, 4, 16, 16, 0}, 850, 484.6, 32},  // paintBucket paintBucket tv tv 0.57
      {3, {4, 4, 4, 16, 0}, 815, 312.7, 32},  // paintBucket paintBucket paintBucket tv 0.38
      {3, {2, 9, 9, 9, 0}, 865, 747.8, 32},  // flowerpot anvil anvil anvil 0.86
      {3, {2, 2, 9, 9, 0}, 850, 699.8, 32},  // flowerpot flowerpot anvil anvil 0.82
      {3, {2, 2, 2, 9, 0}, 835, 471.1, 32},  // flowerpot flowerpot flowerpot anvil 0.56
      {3, {2, 16, 16, 16, 0}, 895, 683.0, 32},  // flowerpot tv tv tv 0.76
      {3, {2, 2, 16, 16, 0}, 870, 695.1, 32},  // flowerpot flowerpot tv tv 0.80
      {3, {2, 2, 2, 16, 0}, 845, 480.8, 32},  // flowerpot flowerpot flowerpot tv 0.57
      {3, {9, 16, 16, 16, 0}, 910, 726.7, 32},  // anvil tv tv tv 0.80
      {3, {9, 9, 16, 16, 0}, 900, 634.8, 32},  // anvil anvil tv tv 0.71
      {3, {9, 9, 9, 16, 0}, 890, 629.8, 32},  // anvil anvil anvil tv 0.71
      {4, {2, 2, 2, 2, 2}, 1025, 240.4, 32},  // flowerpot flowerpot flowerpot flowerpot flowerpot 0.23
      {4, {9, 9, 9, 9, 9}, 1100, 656.2, 32},  // anvil anvil anvil anvil anvil 0.60
      {4, {16, 16, 16, 16, 16}, 1150, 730.2, 32},  // tv tv tv tv tv 0.63
      {4, {17, 17, 17, 17, 17}, 1200, 489.9, 32},  // bumper bumper bumper bumper bumper 0.41
      {4, {5, 5, 5, 5, 5}, 1275, 1.1, 32},  // oil oil oil oil oil 0.00
      {4, {10, 10, 10, 10, 10}, 1325, 117.8, 32},  // moletov moletov moletov moletov moletov 0.09
      {4, {2, 9, 9, 9, 9}, 1085, 932.7, 32},  // flowerpot anvil anvil anvil anvil 0.86
      {4, {2, 2, 9, 9, 9}, 1070, 991.2, 32},  // flowerpot flowerpot anvil anvil anvil 0.93
      {4, {2, 2, 2, 9, 9}, 1055, 817.9, 32},  // flowerpot flowerpot flowerpot anvil anvil 0.78
      {4, {2, 2, 2, 2, 9}, 1040, 467.1, 32},  // flowerpot flowerpot flowerpot flowerpot anvil 0.45
      {4, {2, 16, 16, 16, 16}, 1125, 647.3, 32},  // flowerpot tv tv tv tv 0.58
      {4, {2, 2, 16, 16, 16}, 1100, 616.9, 32},  // flowerpot flowerpot tv tv tv 0.56
      {4, {2, 2, 2, 16, 16}, 1075, 451.4, 32},  // flowerpot flowerpot flowerpot tv tv 0.42
      {4, {2, 2, 2, 2, 16}, 1050, 376.7, 32},  // flowerpot flowerpot flowerpot flowerpot tv 0.36
      {4, {2, 17, 17, 17, 17}, 1165, 446.2, 32},  // flowerpot bumper bumper bumper bumper 0.38
      {4, {2, 2, 17, 17, 17}, 1130, 670.0, 32},  // flowerpot flowerpot bumper bumper bumper 0.59
      {4, {2, 2, 2, 17, 17}, 1095, 473.9, 32},  // flowerpot flowerpot flowerpot bumper bumper 0.43
      {4, {2, 2, 2, 2, 17}, 1060, 336.5, 32},  // flowerpot flowerpot flowerpot flowerpot bumper 0.32
      {4, {2, 5, 5, 5, 5}, 1225, 94.8, 32},  // flowerpot oil oil oil oil 0.08
      {4, {2, 2, 5, 5, 5}, 1175, 189.2, 32},  // flowerpot flowerpot oil oil oil 0.16
      {4, {2, 2, 2, 5, 5}, 1125, 211.3, 32},  // flowerpot flowerpot flowerpot oil oil 0.19
      {4, {2, 2, 2, 2, 5}, 1075, 188.1, 32},  // flowerpot flowerpot flowerpot flowerpot oil 0.17
      {4, {2, 10, 10, 10, 10}, 1265, 435.1, 32},  // flowerpot moletov moletov moletov moletov 0.34
      {4, {2, 2, 10, 10, 10}, 1205, 526.3, 32},  // flowerpot flowerpot moletov moletov moletov 0.44
      {4, {2, 2, 2, 10, 10}, 1145, 463.9, 32},  // flowerpot flowerpot flowerpot moletov moletov 0.41
      {4, {2, 2, 2, 2, 10}, 1085, 444.8, 32},  // flowerpot flowerpot flowerpot flowerpot moletov 0.41
      {4, {9, 16, 16, 16, 16}, 1140, 718.0, 32},  // anvil tv tv tv tv 0.63
      {4, {9, 9, 16, 16, 16}, 1130, 912.2, 32},  // anvil anvil tv tv tv 0.81
      {4, {9, 9, 9, 16, 16}, 1120, 939.7, 32},  // anvil anvil anvil tv tv 0.84
      {4, {9, 9, 9, 9, 16}, 1110, 925.1, 32},  // anvil anvil anvil anvil tv 0.83
      {4, {9, 17, 17, 17, 17}, 1180, 389.7, 32},  // anvil bumper bumper bumper bumper 0.33
      {4, {9, 9, 17, 17, 17}, 1160, 697.3, 32},  // anvil anvil bumper bumper bumper 0.60
      {4, {9, 9, 9, 17, 17}, 1140, 661.8, 32},  // anvil anvil anvil bumper bumper 0.58
      {4, {9, 9, 9, 9, 17}, 1120, 595.0, 32},  // anvil anvil anvil anvil bumper 0.53
      {4, {9, 5, 5, 5, 5}, 1240, 408.6, 32},  // anvil oil oil oil oil 0.33
      {4, {9, 9, 5, 5, 5}, 1205, 494.2, 32},  // anvil anvil oil oil oil 0.41
      {4, {9, 9, 9, 5, 5}, 1170, 519.8, 32},  // anvil anvil anvil oil oil 0.44
      {4, {9, 9, 9, 9, 5}, 1135, 665.0, 32},  // anvil anvil anvil anvil oil 0.59
      {4, {9, 10, 10, 10, 10}, 1280, 470.5, 32},  // anvil moletov moletov moletov moletov 0.37
      {4, {9, 9, 10, 10, 10}, 1235, 654.8, 32},  // anvil anvil moletov moletov moletov 0.53
      {4, {9, 9, 9, 10, 10}, 1190, 639.6, 32},  // anvil anvil anvil moletov moletov 0.54
      {4, {9, 9, 9, 9, 10}, 1145, 692.2, 32},  // anvil anvil anvil anvil moletov 0.60
      {4, {16, 17, 17, 17, 17}, 1190, 448.5, 32},  // tv bumper bumper bumper bumper 0.38
      {4, {16, 16, 17, 17, 17}, 1180, 490.0, 32},  // tv tv bumper bumper bumper 0.42
      {4, {16, 16, 16, 17, 17}, 1170, 520.8, 32},  // tv tv tv bumper bumper 0.45
      {4, {16, 16, 16, 16, 17}, 1160, 696.9, 32},  // tv tv tv tv bumper 0.60
      {4, {16, 5, 5, 5, 5}, 1250, 131.0, 32},  // tv oil oil oil oil 0.10
      {4, {16, 16, 5, 5, 5}, 1225, 346.1, 32},  // tv tv oil oil oil 0.28
      {4, {16, 16, 16, 5, 5}, 1200, 490.4, 32},  // tv tv tv oil oil 0.41
      {4, {16, 16, 16, 16, 5}, 1175, 615.7, 32},  // tv tv tv tv oil 0.52
      {4, {16, 10, 10, 10, 10}, 1290, 440.1, 32},  // tv moletov moletov moletov moletov 0.34
      {4, {16, 16, 10, 10, 10}, 1255, 558.5, 32},  // tv tv moletov moletov moletov 0.44
      {4, {16, 16, 16, 10, 10}, 1220, 845.1, 32},  // tv tv tv moletov moletov 0.69
      {4, {16, 16, 16, 16, 10}, 1185, 853.3, 32},  // tv tv tv tv moletov 0.72
      {4, {17, 5, 5, 5, 5}, 1260, 286.8, 32},  // bumper oil oil oil oil 0.23
      {4, {17, 17, 5, 5, 5}, 1245, 290.5, 32},  // bumper bumper oil oil oil 0.23
      {4, {17, 17, 17, 5, 5}, 1230, 316.7, 32},  // bumper bumper bumper oil oil 0.26
      {4, {17, 17, 17, 17, 5}, 1215, 308.1, 32},  // bumper bumper bumper bumper oil 0.25
      {4, {17, 10, 10, 10, 10}, 1300, 393.1, 32},  // bumper moletov moletov moletov moletov 0.30
      {4, {17, 17, 10, 10, 10}, 1275, 469.1, 32},  // bumper bumper moletov moletov moletov 0.37
      {4, {17, 17, 17, 10, 10}, 1250, 382.9, 32},  // bumper bumper bumper moletov moletov 0.31
      {4, {17, 17, 17, 17, 10}, 1225, 328.7, 32},  // bumper bumper bumper bumper moletov 0.27
      {4, {5, 10, 10, 10, 10}, 1315, 84.3, 32},  // oil moletov moletov moletov moletov 0.06
      {4, {5, 5, 10, 10, 10}, 1305, 34.5, 32},  // oil oil moletov moletov moletov 0.03
      {4, {5, 5, 5, 10, 10}, 1295, 20.9, 32},  // oil oil oil moletov moletov 0.02
      {4, {5, 5, 5, 5, 10}, 1285, 22.5, 32},  // oil oil oil oil moletov 0.02
      {5, {17, 17, 17, 17, 17}, 1200, 414.3, 32},  // bumper bumper bumper bumper bumper 0.35
      {5, {5, 5, 5, 5, 5}, 1275, 0.7, 32},  // oil oil oil oil oil 0.00
      {5, {10, 10, 10, 10, 10}, 1325, 66.7, 32},  // moletov moletov moletov moletov moletov 0.05
      {5, {11, 11, 11, 11, 11}, 1375, 254.7, 32},  // propaneTank propaneTank propaneTank propaneTank propaneTank 0.19
      {5, {18, 18, 18, 18, 18}, 1450, 281.5, 32},  // tennisBalls tennisBalls tennisBalls tennisBalls tennisBalls 0.19
      {5, {13, 13, 13, 13, 13}, 1500, 300.2, 32},  // bowlingBall bowlingBall bowlingBall bowlingBall bowlingBall 0.20
      {5, {17, 5, 5, 5, 5}, 1260, 218.2, 32},  // bumper oil oil oil oil 0.17
      {5, {17, 17, 5, 5, 5}, 1245, 307.6, 32},  // bumper bumper oil oil oil 0.25
      {5, {17, 17, 17, 5, 5}, 1230, 313.2, 32},  // bumper bumper bumper oil oil 0.25
      {5, {17, 17, 17, 17, 5}, 1215, 230.6, 32},  // bumper bumper bumper bumper oil 0.19
      {5, {17, 10, 10, 10, 10}, 1300, 294.1, 32},  // bumper moletov moletov moletov moletov 0.23
      {5, {17, 17, 10, 10, 10}, 1275, 333.4, 32},  // bumper bumper moletov moletov moletov 0.26
      {5, {17, 17, 17, 10, 10}, 1250, 276.8, 32},  // bumper bumper bumper moletov moletov 0.22
      {5, {17, 17, 17, 17, 10}, 1225, 294.0, 32},  // bumper bumper bumper bumper moletov 0.24
      {5, {17, 11, 11, 11, 11}, 1340, 352.5, 32},  // bumper propaneTank propaneTank propaneTank propaneTank 0.26
      {5, {17, 17, 11, 11, 11}, 1305, 421.4, 32},  // bumper bumper propaneTank propaneTank propaneTank 0.32
      {5, {17, 17, 17, 11, 11}, 1270, 662.2, 32},  // bumper bumper bumper propaneTank propaneTank 0.52
      {5, {17, 17, 17, 17, 11}, 1235, 639.0, 32},  // bumper bumper bumper bumper propaneTank 0.52
      {5, {17, 18, 18, 18, 18}, 1400, 292.6, 32},  // bumper tennisBalls tennisBalls tennisBalls tennisBalls 0.21
      {5, {17, 17, 18, 18, 18}, 1350, 340.8, 32},  // bumper bumper tennisBalls tennisBalls tennisBalls 0.25
      {5, {17, 17, 17, 18, 18}, 1300, 468.2, 32},  // bumper bumper bumper tennisBalls tennisBalls 0.36
      {5, {17, 17, 17, 17, 18}, 1250, 440.5, 32},  // bumper bumper bumper bumper tennisBalls 0.35
      {5, {17, 13, 13, 13, 13}, 1440, 295.9, 32},  // bumper bowlingBall bowlingBall bowlingBall bowlingBall 0.21
      {5, {17, 17, 13, 13, 13}, 1380, 334.2, 32},  // bumper bumper bowlingBall bowlingBall bowlingBall 0.24
      {5, {17, 17, 17, 13, 13}, 1320, 246.1, 32},  // bumper bumper bumper bowlingBall bowlingBall 0.19
      {5, {17, 17, 17, 17, 13}, 1260, 268.6, 32},  // bumper bumper bumper bumper bowlingBall 0.21
      {5, {5, 10, 10, 10, 10}, 1315, 40.8, 32},  // oil moletov moletov moletov moletov 0.03
      {5, {5, 5, 10, 10, 10}, 1305, 23.2, 32},  // oil oil moletov moletov moletov 0.02
      {5, {5, 5, 5, 10, 10}, 1295, 17.5, 32},  // oil oil oil moletov moletov 0.01
      {5, {5, 5, 5, 5, 10}, 1285, 14.6, 32},  // oil oil oil oil moletov 0.01
      {5, {5, 11, 11, 11, 11}, 1355, 230.4, 32},  // oil propaneTank propaneTank propaneTank propaneTank 0.17
      {5, {5, 5, 11, 11, 11}, 1335, 252.9, 32},  // oil oil propaneTank propaneTank propaneTank 0.19
      {5, {5, 5, 5, 11, 11}, 1315, 149.1, 32},  // oil oil oil propaneTank propaneTank 0.11
      {5, {5, 5, 5, 5, 11}, 1295, 82.3, 32},  // oil oil oil oil propaneTank 0.06
      {5, {5, 18, 18, 18, 18}, 1415, 241.4, 32},  // oil tennisBalls tennisBalls tennisBalls tennisBalls 0.17
      {5, {5, 5, 18, 18, 18}, 1380, 163.0, 32},  // oil oil tennisBalls tennisBalls tennisBalls 0.12
      {5, {5, 5, 5, 18, 18}, 1345, 83.2, 32},  // oil oil oil tennisBalls tennisBalls 0.06
      {5, {5, 5, 5, 5, 18}, 1310, 60.8, 32},  // oil oil oil oil tennisBalls 0.05
      {5, {5, 13, 13, 13, 13}, 1455, 284.7, 32},  // oil bowlingBall bowlingBall bowlingBall bowlingBall 0.20
      {5, {5, 5, 13, 13, 13}, 1410, 168.9, 32},  // oil oil bowlingBall bowlingBall bowlingBall 0.12
      {5, {5, 5, 5, 13, 13}, 1365, 186.4, 32},  // oil oil oil bowlingBall bowlingBall 0.14
      {5, {5, 5, 5, 5, 13}, 1320, 58.3, 32},  // oil oil oil oil bowlingBall 0.04
      {5, {10, 11, 11, 11, 11}, 1365, 286.2, 32},  // moletov propaneTank propaneTank propaneTank propaneTank 0.21
      {5, {10, 10, 11, 11, 11}, 1355, 298.8, 32},  // moletov moletov propaneTank propaneTank propaneTank 0.22
      {5, {10, 10, 10, 11, 11}, 1345, 391.3, 32},  // moletov moletov moletov propaneTank propaneTank 0.29
      {5, {10, 10, 10, 10, 11}, 1335, 314.2, 32},  // moletov moletov moletov moletov propaneTank 0.24
      {5, {10, 18, 18, 18, 18}, 1425, 286.4, 32},  // moletov tennisBalls tennisBalls tennisBalls tennisBalls 0.20
      {5, {10, 10, 18, 18, 18}, 1400, 326.3, 32},  // moletov moletov tennisBalls tennisBalls tennisBalls 0.23
      {5, {10, 10, 10, 18, 18}, 1375, 274.9, 32},  // moletov moletov moletov tennisBalls tennisBalls 0.20
      {5, {10, 10, 10, 10, 18}, 1350, 239.3, 32},  // moletov moletov moletov moletov tennisBalls 0.18
      {5, {10, 13, 13, 13, 13}, 1465, 394.8, 32},  // moletov bowlingBall bowlingBall bowlingBall bowlingBall 0.27
      {5, {10, 10, 13, 13, 13}, 1430, 258.1, 32},  // moletov moletov bowlingBall bowlingBall bowlingBall 0.18
      {5, {10, 10, 10, 13, 13}, 1395, 236.2, 32},  // moletov moletov moletov bowlingBall bowlingBall 0.17
      {5, {10, 10, 10, 10, 13}, 1360, 118.9, 32},  // moletov moletov moletov moletov bowlingBall 0.09
      {5, {11, 18, 18, 18, 18}, 1435, 230.7, 32},  // propaneTank tennisBalls tennisBalls tennisBalls tennisBalls 0.16
      {5, {11, 11, 18, 18, 18}, 1420, 213.5, 32},  // propaneTank propaneTank tennisBalls tennisBalls tennisBalls 0.15
      {5, {11, 11, 11, 18, 18}, 1405, 301.7, 32},  // propaneTank propaneTank propaneTank tennisBalls tennisBalls 0.21
      {5, {11, 11, 11, 11, 18}, 1390, 244.1, 32},  // propaneTank propaneTank propaneTank propaneTank tennisBalls 0.18
      {5, {11, 13, 13, 13, 13}, 1475, 465.2, 32},  // propaneTank bowlingBall bowlingBall bowlingBall bowlingBall 0.32
      {5, {11, 11, 13, 13, 13}, 1450, 400.4, 32},  // propaneTank propaneTank bowlingBall bowlingBall bowlingBall 0.28
      {5, {11, 11, 11, 13, 13}, 1425, 310.0, 32},  // propaneTank propaneTank propaneTank bowlingBall bowlingBall 0.22
      {5, {11, 11, 11, 11, 13}, 1400, 254.9, 32},  // propaneTank propaneTank propaneTank propaneTank bowlingBall 0.18
      {5, {18, 13, 13, 13, 13}, 1490, 406.8, 32},  // tennisBalls bowlingBall bowlingBall bowlingBall bowlingBall 0.27
      {5, {18, 18, 13, 13, 13}, 1480, 265.4, 32},  // tennisBalls tennisBalls bowlingBall bowlingBall bowlingBall 0.18
      {5, {18, 18, 18, 13, 13}, 1470, 224.0, 32},  // tennisBalls tennisBalls tennisBalls bowlingBall bowlingBall 0.15
      {5, {18, 18, 18, 18, 13}, 1460, 210.8, 32},  // tennisBalls tennisBalls tennisBalls tennisBalls bowlingBall 0.14
  };
  return rows;
}
