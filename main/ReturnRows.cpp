// Written by `make returns` (bench/main/MeasureReturns.cpp): for each area, sets of objects with
// their price and the mean repair bill of the rounds the skilled player played with them
// (6 seeds, 8 rounds each); the comment gives the kinds and the return.
#include "main/ReturnTable.h"

const std::vector<RoundReturn>& ReturnTable::Rows() {
  static const std::vector<RoundReturn> rows = {
      {1, {1, 1, 0, 0, 0}, 200, 153.2, 48},  // rock rock 0.77
      {1, {14, 14, 0, 0, 0}, 220, 122.8, 48},  // balloon balloon 0.56
      {1, {8, 8, 0, 0, 0}, 250, 62.0, 48},  // beachBall beachBall 0.25
      {1, {6, 6, 0, 0, 0}, 270, 215.2, 48},  // nails nails 0.80
      {1, {3, 3, 0, 0, 0}, 290, 155.1, 48},  // egg egg 0.53
      {1, {15, 15, 0, 0, 0}, 320, 165.1, 48},  // sodaCan sodaCan 0.52
      {1, {1, 14, 0, 0, 0}, 210, 148.6, 48},  // rock balloon 0.71
      {1, {1, 8, 0, 0, 0}, 225, 86.1, 48},  // rock beachBall 0.38
      {1, {1, 6, 0, 0, 0}, 235, 301.4, 48},  // rock nails 1.28
      {1, {1, 3, 0, 0, 0}, 245, 175.7, 48},  // rock egg 0.72
      {1, {1, 15, 0, 0, 0}, 260, 144.0, 48},  // rock sodaCan 0.55
      {1, {14, 8, 0, 0, 0}, 235, 100.5, 48},  // balloon beachBall 0.43
      {1, {14, 6, 0, 0, 0}, 245, 293.2, 48},  // balloon nails 1.20
      {1, {14, 3, 0, 0, 0}, 255, 157.6, 48},  // balloon egg 0.62
      {1, {14, 15, 0, 0, 0}, 270, 150.2, 48},  // balloon sodaCan 0.56
      {1, {8, 6, 0, 0, 0}, 260, 262.7, 48},  // beachBall nails 1.01
      {1, {8, 3, 0, 0, 0}, 270, 102.6, 48},  // beachBall egg 0.38
      {1, {8, 15, 0, 0, 0}, 285, 81.5, 48},  // beachBall sodaCan 0.29
      {1, {6, 3, 0, 0, 0}, 280, 310.5, 48},  // nails egg 1.11
      {1, {6, 15, 0, 0, 0}, 295, 261.4, 48},  // nails sodaCan 0.89
      {1, {3, 15, 0, 0, 0}, 305, 166.6, 48},  // egg sodaCan 0.55
      {2, {6, 6, 6, 0, 0}, 405, 302.6, 48},  // nails nails nails 0.75
      {2, {3, 3, 3, 0, 0}, 435, 259.4, 48},  // egg egg egg 0.60
      {2, {15, 15, 15, 0, 0}, 480, 263.9, 48},  // sodaCan sodaCan sodaCan 0.55
      {2, {12, 12, 12, 0, 0}, 510, 157.8, 48},  // grenade grenade grenade 0.31
      {2, {7, 7, 7, 0, 0}, 540, 130.8, 48},  // stuffedCat stuffedCat stuffedCat 0.24
      {2, {4, 4, 4, 0, 0}, 585, 78.9, 48},  // paintBucket paintBucket paintBucket 0.13
      {2, {6, 3, 3, 0, 0}, 425, 466.7, 48},  // nails egg egg 1.10
      {2, {6, 6, 3, 0, 0}, 415, 395.7, 48},  // nails nails egg 0.95
      {2, {6, 15, 15, 0, 0}, 455, 464.3, 48},  // nails sodaCan sodaCan 1.02
      {2, {6, 6, 15, 0, 0}, 430, 497.2, 48},  // nails nails sodaCan 1.16
      {2, {6, 12, 12, 0, 0}, 475, 311.4, 48},  // nails grenade grenade 0.66
      {2, {6, 6, 12, 0, 0}, 440, 317.8, 48},  // nails nails grenade 0.72
      {2, {6, 7, 7, 0, 0}, 495, 318.3, 48},  // nails stuffedCat stuffedCat 0.64
      {2, {6, 6, 7, 0, 0}, 450, 394.4, 48},  // nails nails stuffedCat 0.88
      {2, {6, 4, 4, 0, 0}, 525, 297.6, 48},  // nails paintBucket paintBucket 0.57
      {2, {6, 6, 4, 0, 0}, 465, 243.5, 48},  // nails nails paintBucket 0.52
      {2, {3, 15, 15, 0, 0}, 465, 276.5, 48},  // egg sodaCan sodaCan 0.59
      {2, {3, 3, 15, 0, 0}, 450, 267.2, 48},  // egg egg sodaCan 0.59
      {2, {3, 12, 12, 0, 0}, 485, 306.0, 48},  // egg grenade grenade 0.63
      {2, {3, 3, 12, 0, 0}, 460, 312.6, 48},  // egg egg grenade 0.68
      {2, {3, 7, 7, 0, 0}, 505, 187.5, 48},  // egg stuffedCat stuffedCat 0.37
      {2, {3, 3, 7, 0, 0}, 470, 227.6, 48},  // egg egg stuffedCat 0.48
      {2, {3, 4, 4, 0, 0}, 535, 176.5, 48},  // egg paintBucket paintBucket 0.33
      {2, {3, 3, 4, 0, 0}, 485, 239.9, 48},  // egg egg paintBucket 0.49
      {2, {15, 12, 12, 0, 0}, 500, 344.9, 48},  // sodaCan grenade grenade 0.69
      {2, {15, 15, 12, 0, 0}, 490, 320.8, 48},  // sodaCan sodaCan grenade 0.65
      {2, {15, 7, 7, 0, 0}, 520, 143.5, 48},  // sodaCan stuffedCat stuffedCat 0.28
      {2, {15, 15, 7, 0, 0}, 500, 226.8, 48},  // sodaCan sodaCan stuffedCat 0.45
      {2, {15, 4, 4, 0, 0}, 550, 180.3, 48},  // sodaCan paintBucket paintBucket 0.33
      {2, {15, 15, 4, 0, 0}, 515, 234.8, 48},  // sodaCan sodaCan paintBucket 0.46
      {2, {12, 7, 7, 0, 0}, 530, 173.1, 48},  // grenade stuffedCat stuffedCat 0.33
      {2, {12, 12, 7, 0, 0}, 520, 252.9, 48},  // grenade grenade stuffedCat 0.49
      {2, {12, 4, 4, 0, 0}, 560, 114.4, 48},  // grenade paintBucket paintBucket 0.20
      {2, {12, 12, 4, 0, 0}, 535, 123.7, 48},  // grenade grenade paintBucket 0.23
      {2, {7, 4, 4, 0, 0}, 570, 138.9, 48},  // stuffedCat paintBucket paintBucket 0.24
      {2, {7, 7, 4, 0, 0}, 555, 133.5, 48},  // stuffedCat stuffedCat paintBucket 0.24
      {3, {12, 12, 12, 12, 0}, 680, 324.2, 48},  // grenade grenade grenade grenade 0.48
      {3, {7, 7, 7, 7, 0}, 720, 165.2, 48},  // stuffedCat stuffedCat stuffedCat stuffedCat 0.23
      {3, {4, 4, 4, 4, 0}, 780, 79.0, 48},  // paintBucket paintBucket paintBucket paintBucket 0.10
      {3, {2, 2, 2, 2, 0}, 820, 233.5, 48},  // flowerpot flowerpot flowerpot flowerpot 0.28
      {3, {9, 9, 9, 9, 0}, 880, 516.4, 48},  // anvil anvil anvil anvil 0.59
      {3, {16, 16, 16, 16, 0}, 920, 674.0, 48},  // tv tv tv tv 0.73
      {3, {12, 7, 7, 7, 0}, 710, 358.1, 48},  // grenade stuffedCat stuffedCat stuffedCat 0.50
      {3, {12, 12, 7, 7, 0}, 700, 401.8, 48},  // grenade grenade stuffedCat stuffedCat 0.57
      {3, {12, 12, 12, 7, 0}, 690, 494.6, 48},  // grenade grenade grenade stuffedCat 0.72
      {3, {12, 4, 4, 4, 0}, 755, 120.2, 48},  // grenade paintBucket paintBucket paintBucket 0.16
      {3, {12, 12, 4, 4, 0}, 730, 163.9, 48},  // grenade grenade paintBucket paintBucket 0.22
      {3, {12, 12, 12, 4, 0}, 705, 174.6, 48},  // grenade grenade grenade paintBucket 0.25
      {3, {12, 2, 2, 2, 0}, 785, 450.9, 48},  // grenade flowerpot flowerpot flowerpot 0.57
      {3, {12, 12, 2, 2, 0}, 750, 568.1, 48},  // grenade grenade flowerpot flowerpot 0.76
      {3, {12, 12, 12, 2, 0}, 715, 580.8, 48},  // grenade grenade grenade flowerpot 0.81
      {3, {12, 9, 9, 9, 0}, 830, 621.0, 48},  // grenade anvil anvil anvil 0.75
      {3, {12, 12, 9, 9, 0}, 780, 644.6, 48},  // grenade grenade anvil anvil 0.83
      {3, {12, 12, 12, 9, 0}, 730, 587.0, 48},  // grenade grenade grenade anvil 0.80
      {3, {12, 16, 16, 16, 0}, 860, 627.1, 48},  // grenade tv tv tv 0.73
      {3, {12, 12, 16, 16, 0}, 800, 625.6, 48},  // grenade grenade tv tv 0.78
      {3, {12, 12, 12, 16, 0}, 740, 601.5, 48},  // grenade grenade grenade tv 0.81
      {3, {7, 4, 4, 4, 0}, 765, 292.8, 48},  // stuffedCat paintBucket paintBucket paintBucket 0.38
      {3, {7, 7, 4, 4, 0}, 750, 281.8, 48},  // stuffedCat stuffedCat paintBucket paintBucket 0.38
      {3, {7, 7, 7, 4, 0}, 735, 277.0, 48},  // stuffedCat stuffedCat stuffedCat paintBucket 0.38
      {3, {7, 2, 2, 2, 0}, 795, 284.8, 48},  // stuffedCat flowerpot flowerpot flowerpot 0.36
      {3, {7, 7, 2, 2, 0}, 770, 280.5, 48},  // stuffedCat stuffedCat flowerpot flowerpot 0.36
      {3, {7, 7, 7, 2, 0}, 745, 229.0, 48},  // stuffedCat stuffedCat stuffedCat flowerpot 0.31
      {3, {7, 9, 9, 9, 0}, 840, 635.4, 48},  // stuffedCat anvil anvil anvil 0.76
      {3, {7, 7, 9, 9, 0}, 800, 583.1, 48},  // stuffedCat stuffedCat anvil anvil 0.73
      {3, {7, 7, 7, 9, 0}, 760, 424.8, 48},  // stuffedCat stuffedCat stuffedCat anvil 0.56
      {3, {7, 16, 16, 16, 0}, 870, 753.2, 48},  // stuffedCat tv tv tv 0.87
      {3, {7, 7, 16, 16, 0}, 820, 609.8, 48},  // stuffedCat stuffedCat tv tv 0.74
      {3, {7, 7, 7, 16, 0}, 770, 362.5, 48},  // stuffedCat stuffedCat stuffedCat tv 0.47
      {3, {4, 2, 2, 2, 0}, 810, 355.3, 48},  // paintBucket flowerpot flowerpot flowerpot 0.44
      {3, {4, 4, 2, 2, 0}, 800, 402.5, 48},  // paintBucket paintBucket flowerpot flowerpot 0.50
      {3, {4, 4, 4, 2, 0}, 790, 382.1, 48},  // paintBucket paintBucket paintBucket flowerpot 0.48
      {3, {4, 9, 9, 9, 0}, 855, 504.1, 48},  // paintBucket anvil anvil anvil 0.59
      {3, {4, 4, 9, 9, 0}, 830, 469.0, 48},  // paintBucket paintBucket anvil anvil 0.57
      {3, {4, 4, 4, 9, 0}, 805, 294.0, 48},  // paintBucket paintBucket paintBucket anvil 0.37
      {3, {4, 16, 16, 16, 0}, 885, 603.8, 48},  // paintBucket tv tv tv 0.68
      {3, {4, 4, 16, 16, 0}, 850, 455.8, 48},  // paintBucket paintBucket tv tv 0.54
      {3, {4, 4, 4, 16, 0}, 815, 303.7, 48},  // paintBucket paintBucket paintBucket tv 0.37
      {3, {2, 9, 9, 9, 0}, 865, 703.6, 48},  // flowerpot anvil anvil anvil 0.81
      {3, {2, 2, 9, 9, 0}, 850, 684.7, 48},  // flowerpot flowerpot anvil anvil 0.81
      {3, {2, 2, 2, 9, 0}, 835, 489.0, 48},  // flowerpot flowerpot flowerpot anvil 0.59
      {3, {2, 16, 16, 16, 0}, 895, 730.2, 48},  // flowerpot tv tv tv 0.82
      {3, {2, 2, 16, 16, 0}, 870, 694.4, 48},  // flowerpot flowerpot tv tv 0.80
      {3, {2, 2, 2, 16, 0}, 845, 443.7, 48},  // flowerpot flowerpot flowerpot tv 0.53
      {3, {9, 16, 16, 16, 0}, 910, 703.5, 48},  // anvil tv tv tv 0.77
      {3, {9, 9, 16, 16, 0}, 900, 639.6, 48},  // anvil anvil tv tv 0.71
      {3, {9, 9, 9, 16, 0}, 890, 613.1, 48},  // anvil anvil anvil tv 0.69
      {4, {2, 2, 2, 2, 2}, 1025, 232.4, 48},  // flowerpot flowerpot flowerpot flowerpot flowerpot 0.23
      {4, {9, 9, 9, 9, 9}, 1100, 661.5, 48},  // anvil anvil anvil anvil anvil 0.60
      {4, {16, 16, 16, 16, 16}, 1150, 684.7, 48},  // tv tv tv tv tv 0.60
      {4, {17, 17, 17, 17, 17}, 1200, 435.6, 48},  // bumper bumper bumper bumper bumper 0.36
      {4, {5, 5, 5, 5, 5}, 1275, 1.4, 48},  // oil oil oil oil oil 0.00
      {4, {10, 10, 10, 10, 10}, 1325, 118.1, 48},  // moletov moletov moletov moletov moletov 0.09
      {4, {2, 9, 9, 9, 9}, 1085, 1003.7, 48},  // flowerpot anvil anvil anvil anvil 0.93
      {4, {2, 2, 9, 9, 9}, 1070, 901.6, 48},  // flowerpot flowerpot anvil anvil anvil 0.84
      {4, {2, 2, 2, 9, 9}, 1055, 762.6, 48},  // flowerpot flowerpot flowerpot anvil anvil 0.72
      {4, {2, 2, 2, 2, 9}, 1040, 490.0, 48},  // flowerpot flowerpot flowerpot flowerpot anvil 0.47
      {4, {2, 16, 16, 16, 16}, 1125, 639.5, 48},  // flowerpot tv tv tv tv 0.57
      {4, {2, 2, 16, 16, 16}, 1100, 602.0, 48},  // flowerpot flowerpot tv tv tv 0.55
      {4, {2, 2, 2, 16, 16}, 1075, 467.1, 48},  // flowerpot flowerpot flowerpot tv tv 0.43
      {4, {2, 2, 2, 2, 16}, 1050, 399.1, 48},  // flowerpot flowerpot flowerpot flowerpot tv 0.38
      {4, {2, 17, 17, 17, 17}, 1165, 434.3, 48},  // flowerpot bumper bumper bumper bumper 0.37
      {4, {2, 2, 17, 17, 17}, 1130, 517.1, 48},  // flowerpot flowerpot bumper bumper bumper 0.46
      {4, {2, 2, 2, 17, 17}, 1095, 437.5, 48},  // flowerpot flowerpot flowerpot bumper bumper 0.40
      {4, {2, 2, 2, 2, 17}, 1060, 380.2, 48},  // flowerpot flowerpot flowerpot flowerpot bumper 0.36
      {4, {2, 5, 5, 5, 5}, 1225, 92.2, 48},  // flowerpot oil oil oil oil 0.08
      {4, {2, 2, 5, 5, 5}, 1175, 193.4, 48},  // flowerpot flowerpot oil oil oil 0.16
      {4, {2, 2, 2, 5, 5}, 1125, 203.1, 48},  // flowerpot flowerpot flowerpot oil oil 0.18
      {4, {2, 2, 2, 2, 5}, 1075, 202.8, 48},  // flowerpot flowerpot flowerpot flowerpot oil 0.19
      {4, {2, 10, 10, 10, 10}, 1265, 455.1, 48},  // flowerpot moletov moletov moletov moletov 0.36
      {4, {2, 2, 10, 10, 10}, 1205, 508.6, 48},  // flowerpot flowerpot moletov moletov moletov 0.42
      {4, {2, 2, 2, 10, 10}, 1145, 460.9, 48},  // flowerpot flowerpot flowerpot moletov moletov 0.40
      {4, {2, 2, 2, 2, 10}, 1085, 425.2, 48},  // flowerpot flowerpot flowerpot flowerpot moletov 0.39
      {4, {9, 16, 16, 16, 16}, 1140, 725.9, 48},  // anvil tv tv tv tv 0.64
      {4, {9, 9, 16, 16, 16}, 1130, 878.7, 48},  // anvil anvil tv tv tv 0.78
      {4, {9, 9, 9, 16, 16}, 1120, 948.3, 48},  // anvil anvil anvil tv tv 0.85
      {4, {9, 9, 9, 9, 16}, 1110, 898.3, 48},  // anvil anvil anvil anvil tv 0.81
      {4, {9, 17, 17, 17, 17}, 1180, 394.9, 48},  // anvil bumper bumper bumper bumper 0.33
      {4, {9, 9, 17, 17, 17}, 1160, 584.6, 48},  // anvil anvil bumper bumper bumper 0.50
      {4, {9, 9, 9, 17, 17}, 1140, 626.4, 48},  // anvil anvil anvil bumper bumper 0.55
      {4, {9, 9, 9, 9, 17}, 1120, 570.4, 48},  // anvil anvil anvil anvil bumper 0.51
      {4, {9, 5, 5, 5, 5}, 1240, 407.4, 48},  // anvil oil oil oil oil 0.33
      {4, {9, 9, 5, 5, 5}, 1205, 541.3, 48},  // anvil anvil oil oil oil 0.45
      {4, {9, 9, 9, 5, 5}, 1170, 613.2, 48},  // anvil anvil anvil oil oil 0.52
      {4, {9, 9, 9, 9, 5}, 1135, 733.4, 48},  // anvil anvil anvil anvil oil 0.65
      {4, {9, 10, 10, 10, 10}, 1280, 460.3, 48},  // anvil moletov moletov moletov moletov 0.36
      {4, {9, 9, 10, 10, 10}, 1235, 603.6, 48},  // anvil anvil moletov moletov moletov 0.49
      {4, {9, 9, 9, 10, 10}, 1190, 603.8, 48},  // anvil anvil anvil moletov moletov 0.51
      {4, {9, 9, 9, 9, 10}, 1145, 861.3, 48},  // anvil anvil anvil anvil moletov 0.75
      {4, {16, 17, 17, 17, 17}, 1190, 469.6, 48},  // tv bumper bumper bumper bumper 0.39
      {4, {16, 16, 17, 17, 17}, 1180, 491.0, 48},  // tv tv bumper bumper bumper 0.42
      {4, {16, 16, 16, 17, 17}, 1170, 563.1, 48},  // tv tv tv bumper bumper 0.48
      {4, {16, 16, 16, 16, 17}, 1160, 701.3, 48},  // tv tv tv tv bumper 0.60
      {4, {16, 5, 5, 5, 5}, 1250, 127.8, 48},  // tv oil oil oil oil 0.10
      {4, {16, 16, 5, 5, 5}, 1225, 363.3, 48},  // tv tv oil oil oil 0.30
      {4, {16, 16, 16, 5, 5}, 1200, 533.9, 48},  // tv tv tv oil oil 0.44
      {4, {16, 16, 16, 16, 5}, 1175, 658.9, 48},  // tv tv tv tv oil 0.56
      {4, {16, 10, 10, 10, 10}, 1290, 442.4, 48},  // tv moletov moletov moletov moletov 0.34
      {4, {16, 16, 10, 10, 10}, 1255, 546.1, 48},  // tv tv moletov moletov moletov 0.44
      {4, {16, 16, 16, 10, 10}, 1220, 754.3, 48},  // tv tv tv moletov moletov 0.62
      {4, {16, 16, 16, 16, 10}, 1185, 825.8, 48},  // tv tv tv tv moletov 0.70
      {4, {17, 5, 5, 5, 5}, 1260, 307.7, 48},  // bumper oil oil oil oil 0.24
      {4, {17, 17, 5, 5, 5}, 1245, 247.6, 48},  // bumper bumper oil oil oil 0.20
      {4, {17, 17, 17, 5, 5}, 1230, 379.6, 48},  // bumper bumper bumper oil oil 0.31
      {4, {17, 17, 17, 17, 5}, 1215, 268.3, 48},  // bumper bumper bumper bumper oil 0.22
      {4, {17, 10, 10, 10, 10}, 1300, 335.6, 48},  // bumper moletov moletov moletov moletov 0.26
      {4, {17, 17, 10, 10, 10}, 1275, 432.4, 48},  // bumper bumper moletov moletov moletov 0.34
      {4, {17, 17, 17, 10, 10}, 1250, 293.0, 48},  // bumper bumper bumper moletov moletov 0.23
      {4, {17, 17, 17, 17, 10}, 1225, 365.4, 48},  // bumper bumper bumper bumper moletov 0.30
      {4, {5, 10, 10, 10, 10}, 1315, 66.8, 48},  // oil moletov moletov moletov moletov 0.05
      {4, {5, 5, 10, 10, 10}, 1305, 34.5, 48},  // oil oil moletov moletov moletov 0.03
      {4, {5, 5, 5, 10, 10}, 1295, 18.8, 48},  // oil oil oil moletov moletov 0.01
      {4, {5, 5, 5, 5, 10}, 1285, 20.0, 48},  // oil oil oil oil moletov 0.02
      {5, {17, 17, 17, 17, 17}, 1200, 331.4, 48},  // bumper bumper bumper bumper bumper 0.28
      {5, {5, 5, 5, 5, 5}, 1275, 0.7, 48},  // oil oil oil oil oil 0.00
      {5, {10, 10, 10, 10, 10}, 1325, 76.1, 48},  // moletov moletov moletov moletov moletov 0.06
      {5, {11, 11, 11, 11, 11}, 1375, 198.8, 48},  // propaneTank propaneTank propaneTank propaneTank propaneTank 0.14
      {5, {18, 18, 18, 18, 18}, 1450, 270.1, 48},  // tennisBalls tennisBalls tennisBalls tennisBalls tennisBalls 0.19
      {5, {13, 13, 13, 13, 13}, 1500, 311.0, 48},  // bowlingBall bowlingBall bowlingBall bowlingBall bowlingBall 0.21
      {5, {17, 5, 5, 5, 5}, 1260, 223.1, 48},  // bumper oil oil oil oil 0.18
      {5, {17, 17, 5, 5, 5}, 1245, 278.2, 48},  // bumper bumper oil oil oil 0.22
      {5, {17, 17, 17, 5, 5}, 1230, 280.3, 48},  // bumper bumper bumper oil oil 0.23
      {5, {17, 17, 17, 17, 5}, 1215, 264.5, 48},  // bumper bumper bumper bumper oil 0.22
      {5, {17, 10, 10, 10, 10}, 1300, 296.1, 48},  // bumper moletov moletov moletov moletov 0.23
      {5, {17, 17, 10, 10, 10}, 1275, 334.8, 48},  // bumper bumper moletov moletov moletov 0.26
      {5, {17, 17, 17, 10, 10}, 1250, 242.2, 48},  // bumper bumper bumper moletov moletov 0.19
      {5, {17, 17, 17, 17, 10}, 1225, 242.4, 48},  // bumper bumper bumper bumper moletov 0.20
      {5, {17, 11, 11, 11, 11}, 1340, 266.9, 48},  // bumper propaneTank propaneTank propaneTank propaneTank 0.20
      {5, {17, 17, 11, 11, 11}, 1305, 500.0, 48},  // bumper bumper propaneTank propaneTank propaneTank 0.38
      {5, {17, 17, 17, 11, 11}, 1270, 599.8, 48},  // bumper bumper bumper propaneTank propaneTank 0.47
      {5, {17, 17, 17, 17, 11}, 1235, 572.7, 48},  // bumper bumper bumper bumper propaneTank 0.46
      {5, {17, 18, 18, 18, 18}, 1400, 296.7, 48},  // bumper tennisBalls tennisBalls tennisBalls tennisBalls 0.21
      {5, {17, 17, 18, 18, 18}, 1350, 363.0, 48},  // bumper bumper tennisBalls tennisBalls tennisBalls 0.27
      {5, {17, 17, 17, 18, 18}, 1300, 459.2, 48},  // bumper bumper bumper tennisBalls tennisBalls 0.35
      {5, {17, 17, 17, 17, 18}, 1250, 384.7, 48},  // bumper bumper bumper bumper tennisBalls 0.31
      {5, {17, 13, 13, 13, 13}, 1440, 300.0, 48},  // bumper bowlingBall bowlingBall bowlingBall bowlingBall 0.21
      {5, {17, 17, 13, 13, 13}, 1380, 328.2, 48},  // bumper bumper bowlingBall bowlingBall bowlingBall 0.24
      {5, {17, 17, 17, 13, 13}, 1320, 244.2, 48},  // bumper bumper bumper bowlingBall bowlingBall 0.18
      {5, {17, 17, 17, 17, 13}, 1260, 251.5, 48},  // bumper bumper bumper bumper bowlingBall 0.20
      {5, {5, 10, 10, 10, 10}, 1315, 48.9, 48},  // oil moletov moletov moletov moletov 0.04
      {5, {5, 5, 10, 10, 10}, 1305, 31.7, 48},  // oil oil moletov moletov moletov 0.02
      {5, {5, 5, 5, 10, 10}, 1295, 19.2, 48},  // oil oil oil moletov moletov 0.01
      {5, {5, 5, 5, 5, 10}, 1285, 16.2, 48},  // oil oil oil oil moletov 0.01
      {5, {5, 11, 11, 11, 11}, 1355, 226.1, 48},  // oil propaneTank propaneTank propaneTank propaneTank 0.17
      {5, {5, 5, 11, 11, 11}, 1335, 233.8, 48},  // oil oil propaneTank propaneTank propaneTank 0.18
      {5, {5, 5, 5, 11, 11}, 1315, 142.3, 48},  // oil oil oil propaneTank propaneTank 0.11
      {5, {5, 5, 5, 5, 11}, 1295, 102.3, 48},  // oil oil oil oil propaneTank 0.08
      {5, {5, 18, 18, 18, 18}, 1415, 241.6, 48},  // oil tennisBalls tennisBalls tennisBalls tennisBalls 0.17
      {5, {5, 5, 18, 18, 18}, 1380, 233.1, 48},  // oil oil tennisBalls tennisBalls tennisBalls 0.17
      {5, {5, 5, 5, 18, 18}, 1345, 100.0, 48},  // oil oil oil tennisBalls tennisBalls 0.07
      {5, {5, 5, 5, 5, 18}, 1310, 95.0, 48},  // oil oil oil oil tennisBalls 0.07
      {5, {5, 13, 13, 13, 13}, 1455, 259.5, 48},  // oil bowlingBall bowlingBall bowlingBall bowlingBall 0.18
      {5, {5, 5, 13, 13, 13}, 1410, 192.1, 48},  // oil oil bowlingBall bowlingBall bowlingBall 0.14
      {5, {5, 5, 5, 13, 13}, 1365, 172.0, 48},  // oil oil oil bowlingBall bowlingBall 0.13
      {5, {5, 5, 5, 5, 13}, 1320, 63.2, 48},  // oil oil oil oil bowlingBall 0.05
      {5, {10, 11, 11, 11, 11}, 1365, 272.7, 48},  // moletov propaneTank propaneTank propaneTank propaneTank 0.20
      {5, {10, 10, 11, 11, 11}, 1355, 372.1, 48},  // moletov moletov propaneTank propaneTank propaneTank 0.27
      {5, {10, 10, 10, 11, 11}, 1345, 333.3, 48},  // moletov moletov moletov propaneTank propaneTank 0.25
      {5, {10, 10, 10, 10, 11}, 1335, 369.2, 48},  // moletov moletov moletov moletov propaneTank 0.28
      {5, {10, 18, 18, 18, 18}, 1425, 253.6, 48},  // moletov tennisBalls tennisBalls tennisBalls tennisBalls 0.18
      {5, {10, 10, 18, 18, 18}, 1400, 300.9, 48},  // moletov moletov tennisBalls tennisBalls tennisBalls 0.21
      {5, {10, 10, 10, 18, 18}, 1375, 285.7, 48},  // moletov moletov moletov tennisBalls tennisBalls 0.21
      {5, {10, 10, 10, 10, 18}, 1350, 286.1, 48},  // moletov moletov moletov moletov tennisBalls 0.21
      {5, {10, 13, 13, 13, 13}, 1465, 422.4, 48},  // moletov bowlingBall bowlingBall bowlingBall bowlingBall 0.29
      {5, {10, 10, 13, 13, 13}, 1430, 343.3, 48},  // moletov moletov bowlingBall bowlingBall bowlingBall 0.24
      {5, {10, 10, 10, 13, 13}, 1395, 236.4, 48},  // moletov moletov moletov bowlingBall bowlingBall 0.17
      {5, {10, 10, 10, 10, 13}, 1360, 120.8, 48},  // moletov moletov moletov moletov bowlingBall 0.09
      {5, {11, 18, 18, 18, 18}, 1435, 223.0, 48},  // propaneTank tennisBalls tennisBalls tennisBalls tennisBalls 0.16
      {5, {11, 11, 18, 18, 18}, 1420, 241.8, 48},  // propaneTank propaneTank tennisBalls tennisBalls tennisBalls 0.17
      {5, {11, 11, 11, 18, 18}, 1405, 277.6, 48},  // propaneTank propaneTank propaneTank tennisBalls tennisBalls 0.20
      {5, {11, 11, 11, 11, 18}, 1390, 323.4, 48},  // propaneTank propaneTank propaneTank propaneTank tennisBalls 0.23
      {5, {11, 13, 13, 13, 13}, 1475, 463.1, 48},  // propaneTank bowlingBall bowlingBall bowlingBall bowlingBall 0.31
      {5, {11, 11, 13, 13, 13}, 1450, 354.6, 48},  // propaneTank propaneTank bowlingBall bowlingBall bowlingBall 0.24
      {5, {11, 11, 11, 13, 13}, 1425, 357.9, 48},  // propaneTank propaneTank propaneTank bowlingBall bowlingBall 0.25
      {5, {11, 11, 11, 11, 13}, 1400, 268.4, 48},  // propaneTank propaneTank propaneTank propaneTank bowlingBall 0.19
      {5, {18, 13, 13, 13, 13}, 1490, 343.6, 48},  // tennisBalls bowlingBall bowlingBall bowlingBall bowlingBall 0.23
      {5, {18, 18, 13, 13, 13}, 1480, 287.4, 48},  // tennisBalls tennisBalls bowlingBall bowlingBall bowlingBall 0.19
      {5, {18, 18, 18, 13, 13}, 1470, 211.4, 48},  // tennisBalls tennisBalls tennisBalls bowlingBall bowlingBall 0.14
      {5, {18, 18, 18, 18, 13}, 1460, 240.2, 48},  // tennisBalls tennisBalls tennisBalls tennisBalls bowlingBall 0.16
  };
  return rows;
}
