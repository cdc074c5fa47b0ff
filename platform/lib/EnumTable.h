#pragma once
// Name tables for enumerations: the reflection that the original runtime gave
// every enum for free (names, values, parsing, printing), generated once per
// enum by a macro so the spellings stay exactly as declared.
//
//   PF_ENUM(League, int, NONE, (BRONZE, 10), SILVER, (GOLD, 30));   // defines the enum and its table
//   PF_ENUM_FLAGS(Mark, uint16_t, (None, 0), (Red, 1), (Blue, 2));  // a flag set, with | & ^ ~
//   PF_ENUM_TABLE(Existing, A, B, C);                               // a table for an enum declared elsewhere
//   PF_ENUM_TABLE_NAMED(Existing, "Duskwarden.Model.Existing", A, B, C);
//
// Inside a class body use PF_ENUM_IN_CLASS / PF_ENUM_FLAGS_IN_CLASS /
// PF_ENUM_TABLE_IN_CLASS (the table function becomes a hidden friend).
// Each macro defines, next to the enum, `const pf::EnumTable<E>& PfEnumTable(E)`,
// found by argument-dependent lookup; generic code (formatting, JSON) calls
// `PfEnumTable(value).ToString(value)` and tests `pf::HasEnumTable<E>`.
// A bare name takes the next value after the previous one (0 first), as in
// the original language; `(Name, value)` sets it; the value may name an
// earlier enumerator, which makes an alias.
//
// Decisions worth knowing:
// - Aliases: the first declared name of a value is the one ToString gives.
// - Undefined values print as their decimal digits (unsigned types as unsigned).
// - Parsing follows the runtime's Enum.Parse: surrounding blanks are ignored,
//   a text that is a decimal number gives that value even when undeclared,
//   and a comma-joined list of names ORs its parts (for any enum, as the
//   runtime did; numbers inside a list are not accepted there either).
//   Names match exactly unless ignoreCase is asked (ASCII ordinal).
// - Convert() never throws: a failure goes to the log hook and yields the
//   value 0, whether or not 0 is declared.
// - Sorted value lists order values as unsigned numbers, as the runtime's
//   GetValues did; a value declared twice appears twice, side by side.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/lib/Ascii.h"

// ---- preprocessor helpers (shared with Json.h) --------------------------

#define PF_PP_CAT(a, b) PF_PP_CAT_I(a, b)
#define PF_PP_CAT_I(a, b) a##b
#define PF_PP_STR(x) PF_PP_STR_I(x)
#define PF_PP_STR_I(x) #x
#define PF_PP_EAT(...)
#define PF_PP_ID(...) __VA_ARGS__

// 1 when the argument is a parenthesised group, else 0.
#define PF_PP_IS_PAREN(x) PF_PP_IS_PAREN_CHECK(PF_PP_IS_PAREN_PROBE x)
#define PF_PP_IS_PAREN_PROBE(...) ~, 1,
#define PF_PP_IS_PAREN_CHECK(...) PF_PP_IS_PAREN_CHECK_N(__VA_ARGS__, 0, )
#define PF_PP_IS_PAREN_CHECK_N(x, n, ...) n

// Calls m(data, element) for each of up to 1024 elements. Fixed-arity steps
// keep the cost linear in the list length, so small enums stay cheap to
// preprocess in every file that includes them.
#define PF_PP_FOR_EACH(m, d, ...) __VA_OPT__(PF_PP_CAT(PF_PP_FE_, PF_PP_NARG(__VA_ARGS__))(m, d, __VA_ARGS__))
#define PF_PP_NARG(...) PF_PP_NARG_I(__VA_ARGS__, 1024, 1023, 1022, 1021, 1020, 1019, 1018, 1017, 1016, 1015, 1014, 1013, 1012, 1011, 1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001, 1000, 999, 998, 997, 996, 995, 994, 993, 992, 991, 990, 989, 988, 987, 986, 985, 984, 983, 982, 981, 980, 979, 978, 977, 976, 975, 974, 973, 972, 971, 970, 969, 968, 967, 966, 965, 964, 963, 962, 961, 960, 959, 958, 957, 956, 955, 954, 953, 952, 951, 950, 949, 948, 947, 946, 945, 944, 943, 942, 941, 940, 939, 938, 937, 936, 935, 934, 933, 932, 931, 930, 929, 928, 927, 926, 925, 924, 923, 922, 921, 920, 919, 918, 917, 916, 915, 914, 913, 912, 911, 910, 909, 908, 907, 906, 905, 904, 903, 902, 901, 900, 899, 898, 897, 896, 895, 894, 893, 892, 891, 890, 889, 888, 887, 886, 885, 884, 883, 882, 881, 880, 879, 878, 877, 876, 875, 874, 873, 872, 871, 870, 869, 868, 867, 866, 865, 864, 863, 862, 861, 860, 859, 858, 857, 856, 855, 854, 853, 852, 851, 850, 849, 848, 847, 846, 845, 844, 843, 842, 841, 840, 839, 838, 837, 836, 835, 834, 833, 832, 831, 830, 829, 828, 827, 826, 825, 824, 823, 822, 821, 820, 819, 818, 817, 816, 815, 814, 813, 812, 811, 810, 809, 808, 807, 806, 805, 804, 803, 802, 801, 800, 799, 798, 797, 796, 795, 794, 793, 792, 791, 790, 789, 788, 787, 786, 785, 784, 783, 782, 781, 780, 779, 778, 777, 776, 775, 774, 773, 772, 771, 770, 769, 768, 767, 766, 765, 764, 763, 762, 761, 760, 759, 758, 757, 756, 755, 754, 753, 752, 751, 750, 749, 748, 747, 746, 745, 744, 743, 742, 741, 740, 739, 738, 737, 736, 735, 734, 733, 732, 731, 730, 729, 728, 727, 726, 725, 724, 723, 722, 721, 720, 719, 718, 717, 716, 715, 714, 713, 712, 711, 710, 709, 708, 707, 706, 705, 704, 703, 702, 701, 700, 699, 698, 697, 696, 695, 694, 693, 692, 691, 690, 689, 688, 687, 686, 685, 684, 683, 682, 681, 680, 679, 678, 677, 676, 675, 674, 673, 672, 671, 670, 669, 668, 667, 666, 665, 664, 663, 662, 661, 660, 659, 658, 657, 656, 655, 654, 653, 652, 651, 650, 649, 648, 647, 646, 645, 644, 643, 642, 641, 640, 639, 638, 637, 636, 635, 634, 633, 632, 631, 630, 629, 628, 627, 626, 625, 624, 623, 622, 621, 620, 619, 618, 617, 616, 615, 614, 613, 612, 611, 610, 609, 608, 607, 606, 605, 604, 603, 602, 601, 600, 599, 598, 597, 596, 595, 594, 593, 592, 591, 590, 589, 588, 587, 586, 585, 584, 583, 582, 581, 580, 579, 578, 577, 576, 575, 574, 573, 572, 571, 570, 569, 568, 567, 566, 565, 564, 563, 562, 561, 560, 559, 558, 557, 556, 555, 554, 553, 552, 551, 550, 549, 548, 547, 546, 545, 544, 543, 542, 541, 540, 539, 538, 537, 536, 535, 534, 533, 532, 531, 530, 529, 528, 527, 526, 525, 524, 523, 522, 521, 520, 519, 518, 517, 516, 515, 514, 513, 512, 511, 510, 509, 508, 507, 506, 505, 504, 503, 502, 501, 500, 499, 498, 497, 496, 495, 494, 493, 492, 491, 490, 489, 488, 487, 486, 485, 484, 483, 482, 481, 480, 479, 478, 477, 476, 475, 474, 473, 472, 471, 470, 469, 468, 467, 466, 465, 464, 463, 462, 461, 460, 459, 458, 457, 456, 455, 454, 453, 452, 451, 450, 449, 448, 447, 446, 445, 444, 443, 442, 441, 440, 439, 438, 437, 436, 435, 434, 433, 432, 431, 430, 429, 428, 427, 426, 425, 424, 423, 422, 421, 420, 419, 418, 417, 416, 415, 414, 413, 412, 411, 410, 409, 408, 407, 406, 405, 404, 403, 402, 401, 400, 399, 398, 397, 396, 395, 394, 393, 392, 391, 390, 389, 388, 387, 386, 385, 384, 383, 382, 381, 380, 379, 378, 377, 376, 375, 374, 373, 372, 371, 370, 369, 368, 367, 366, 365, 364, 363, 362, 361, 360, 359, 358, 357, 356, 355, 354, 353, 352, 351, 350, 349, 348, 347, 346, 345, 344, 343, 342, 341, 340, 339, 338, 337, 336, 335, 334, 333, 332, 331, 330, 329, 328, 327, 326, 325, 324, 323, 322, 321, 320, 319, 318, 317, 316, 315, 314, 313, 312, 311, 310, 309, 308, 307, 306, 305, 304, 303, 302, 301, 300, 299, 298, 297, 296, 295, 294, 293, 292, 291, 290, 289, 288, 287, 286, 285, 284, 283, 282, 281, 280, 279, 278, 277, 276, 275, 274, 273, 272, 271, 270, 269, 268, 267, 266, 265, 264, 263, 262, 261, 260, 259, 258, 257, 256, 255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 245, 244, 243, 242, 241, 240, 239, 238, 237, 236, 235, 234, 233, 232, 231, 230, 229, 228, 227, 226, 225, 224, 223, 222, 221, 220, 219, 218, 217, 216, 215, 214, 213, 212, 211, 210, 209, 208, 207, 206, 205, 204, 203, 202, 201, 200, 199, 198, 197, 196, 195, 194, 193, 192, 191, 190, 189, 188, 187, 186, 185, 184, 183, 182, 181, 180, 179, 178, 177, 176, 175, 174, 173, 172, 171, 170, 169, 168, 167, 166, 165, 164, 163, 162, 161, 160, 159, 158, 157, 156, 155, 154, 153, 152, 151, 150, 149, 148, 147, 146, 145, 144, 143, 142, 141, 140, 139, 138, 137, 136, 135, 134, 133, 132, 131, 130, 129, 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, 116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, )
#define PF_PP_NARG_I(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, _78, _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, _97, _98, _99, _100, _101, _102, _103, _104, _105, _106, _107, _108, _109, _110, _111, _112, _113, _114, _115, _116, _117, _118, _119, _120, _121, _122, _123, _124, _125, _126, _127, _128, _129, _130, _131, _132, _133, _134, _135, _136, _137, _138, _139, _140, _141, _142, _143, _144, _145, _146, _147, _148, _149, _150, _151, _152, _153, _154, _155, _156, _157, _158, _159, _160, _161, _162, _163, _164, _165, _166, _167, _168, _169, _170, _171, _172, _173, _174, _175, _176, _177, _178, _179, _180, _181, _182, _183, _184, _185, _186, _187, _188, _189, _190, _191, _192, _193, _194, _195, _196, _197, _198, _199, _200, _201, _202, _203, _204, _205, _206, _207, _208, _209, _210, _211, _212, _213, _214, _215, _216, _217, _218, _219, _220, _221, _222, _223, _224, _225, _226, _227, _228, _229, _230, _231, _232, _233, _234, _235, _236, _237, _238, _239, _240, _241, _242, _243, _244, _245, _246, _247, _248, _249, _250, _251, _252, _253, _254, _255, _256, _257, _258, _259, _260, _261, _262, _263, _264, _265, _266, _267, _268, _269, _270, _271, _272, _273, _274, _275, _276, _277, _278, _279, _280, _281, _282, _283, _284, _285, _286, _287, _288, _289, _290, _291, _292, _293, _294, _295, _296, _297, _298, _299, _300, _301, _302, _303, _304, _305, _306, _307, _308, _309, _310, _311, _312, _313, _314, _315, _316, _317, _318, _319, _320, _321, _322, _323, _324, _325, _326, _327, _328, _329, _330, _331, _332, _333, _334, _335, _336, _337, _338, _339, _340, _341, _342, _343, _344, _345, _346, _347, _348, _349, _350, _351, _352, _353, _354, _355, _356, _357, _358, _359, _360, _361, _362, _363, _364, _365, _366, _367, _368, _369, _370, _371, _372, _373, _374, _375, _376, _377, _378, _379, _380, _381, _382, _383, _384, _385, _386, _387, _388, _389, _390, _391, _392, _393, _394, _395, _396, _397, _398, _399, _400, _401, _402, _403, _404, _405, _406, _407, _408, _409, _410, _411, _412, _413, _414, _415, _416, _417, _418, _419, _420, _421, _422, _423, _424, _425, _426, _427, _428, _429, _430, _431, _432, _433, _434, _435, _436, _437, _438, _439, _440, _441, _442, _443, _444, _445, _446, _447, _448, _449, _450, _451, _452, _453, _454, _455, _456, _457, _458, _459, _460, _461, _462, _463, _464, _465, _466, _467, _468, _469, _470, _471, _472, _473, _474, _475, _476, _477, _478, _479, _480, _481, _482, _483, _484, _485, _486, _487, _488, _489, _490, _491, _492, _493, _494, _495, _496, _497, _498, _499, _500, _501, _502, _503, _504, _505, _506, _507, _508, _509, _510, _511, _512, _513, _514, _515, _516, _517, _518, _519, _520, _521, _522, _523, _524, _525, _526, _527, _528, _529, _530, _531, _532, _533, _534, _535, _536, _537, _538, _539, _540, _541, _542, _543, _544, _545, _546, _547, _548, _549, _550, _551, _552, _553, _554, _555, _556, _557, _558, _559, _560, _561, _562, _563, _564, _565, _566, _567, _568, _569, _570, _571, _572, _573, _574, _575, _576, _577, _578, _579, _580, _581, _582, _583, _584, _585, _586, _587, _588, _589, _590, _591, _592, _593, _594, _595, _596, _597, _598, _599, _600, _601, _602, _603, _604, _605, _606, _607, _608, _609, _610, _611, _612, _613, _614, _615, _616, _617, _618, _619, _620, _621, _622, _623, _624, _625, _626, _627, _628, _629, _630, _631, _632, _633, _634, _635, _636, _637, _638, _639, _640, _641, _642, _643, _644, _645, _646, _647, _648, _649, _650, _651, _652, _653, _654, _655, _656, _657, _658, _659, _660, _661, _662, _663, _664, _665, _666, _667, _668, _669, _670, _671, _672, _673, _674, _675, _676, _677, _678, _679, _680, _681, _682, _683, _684, _685, _686, _687, _688, _689, _690, _691, _692, _693, _694, _695, _696, _697, _698, _699, _700, _701, _702, _703, _704, _705, _706, _707, _708, _709, _710, _711, _712, _713, _714, _715, _716, _717, _718, _719, _720, _721, _722, _723, _724, _725, _726, _727, _728, _729, _730, _731, _732, _733, _734, _735, _736, _737, _738, _739, _740, _741, _742, _743, _744, _745, _746, _747, _748, _749, _750, _751, _752, _753, _754, _755, _756, _757, _758, _759, _760, _761, _762, _763, _764, _765, _766, _767, _768, _769, _770, _771, _772, _773, _774, _775, _776, _777, _778, _779, _780, _781, _782, _783, _784, _785, _786, _787, _788, _789, _790, _791, _792, _793, _794, _795, _796, _797, _798, _799, _800, _801, _802, _803, _804, _805, _806, _807, _808, _809, _810, _811, _812, _813, _814, _815, _816, _817, _818, _819, _820, _821, _822, _823, _824, _825, _826, _827, _828, _829, _830, _831, _832, _833, _834, _835, _836, _837, _838, _839, _840, _841, _842, _843, _844, _845, _846, _847, _848, _849, _850, _851, _852, _853, _854, _855, _856, _857, _858, _859, _860, _861, _862, _863, _864, _865, _866, _867, _868, _869, _870, _871, _872, _873, _874, _875, _876, _877, _878, _879, _880, _881, _882, _883, _884, _885, _886, _887, _888, _889, _890, _891, _892, _893, _894, _895, _896, _897, _898, _899, _900, _901, _902, _903, _904, _905, _906, _907, _908, _909, _910, _911, _912, _913, _914, _915, _916, _917, _918, _919, _920, _921, _922, _923, _924, _925, _926, _927, _928, _929, _930, _931, _932, _933, _934, _935, _936, _937, _938, _939, _940, _941, _942, _943, _944, _945, _946, _947, _948, _949, _950, _951, _952, _953, _954, _955, _956, _957, _958, _959, _960, _961, _962, _963, _964, _965, _966, _967, _968, _969, _970, _971, _972, _973, _974, _975, _976, _977, _978, _979, _980, _981, _982, _983, _984, _985, _986, _987, _988, _989, _990, _991, _992, _993, _994, _995, _996, _997, _998, _999, _1000, _1001, _1002, _1003, _1004, _1005, _1006, _1007, _1008, _1009, _1010, _1011, _1012, _1013, _1014, _1015, _1016, _1017, _1018, _1019, _1020, _1021, _1022, _1023, _1024, n, ...) n
#define PF_PP_FE_1(m, d, x) m(d, x)
#define PF_PP_FE_2(m, d, x, ...) m(d, x) PF_PP_FE_1(m, d, __VA_ARGS__)
#define PF_PP_FE_3(m, d, x, ...) m(d, x) PF_PP_FE_2(m, d, __VA_ARGS__)
#define PF_PP_FE_4(m, d, x, ...) m(d, x) PF_PP_FE_3(m, d, __VA_ARGS__)
#define PF_PP_FE_5(m, d, x, ...) m(d, x) PF_PP_FE_4(m, d, __VA_ARGS__)
#define PF_PP_FE_6(m, d, x, ...) m(d, x) PF_PP_FE_5(m, d, __VA_ARGS__)
#define PF_PP_FE_7(m, d, x, ...) m(d, x) PF_PP_FE_6(m, d, __VA_ARGS__)
#define PF_PP_FE_8(m, d, x, ...) m(d, x) PF_PP_FE_7(m, d, __VA_ARGS__)
#define PF_PP_FE_9(m, d, x, ...) m(d, x) PF_PP_FE_8(m, d, __VA_ARGS__)
#define PF_PP_FE_10(m, d, x, ...) m(d, x) PF_PP_FE_9(m, d, __VA_ARGS__)
#define PF_PP_FE_11(m, d, x, ...) m(d, x) PF_PP_FE_10(m, d, __VA_ARGS__)
#define PF_PP_FE_12(m, d, x, ...) m(d, x) PF_PP_FE_11(m, d, __VA_ARGS__)
#define PF_PP_FE_13(m, d, x, ...) m(d, x) PF_PP_FE_12(m, d, __VA_ARGS__)
#define PF_PP_FE_14(m, d, x, ...) m(d, x) PF_PP_FE_13(m, d, __VA_ARGS__)
#define PF_PP_FE_15(m, d, x, ...) m(d, x) PF_PP_FE_14(m, d, __VA_ARGS__)
#define PF_PP_FE_16(m, d, x, ...) m(d, x) PF_PP_FE_15(m, d, __VA_ARGS__)
#define PF_PP_FE_17(m, d, x, ...) m(d, x) PF_PP_FE_16(m, d, __VA_ARGS__)
#define PF_PP_FE_18(m, d, x, ...) m(d, x) PF_PP_FE_17(m, d, __VA_ARGS__)
#define PF_PP_FE_19(m, d, x, ...) m(d, x) PF_PP_FE_18(m, d, __VA_ARGS__)
#define PF_PP_FE_20(m, d, x, ...) m(d, x) PF_PP_FE_19(m, d, __VA_ARGS__)
#define PF_PP_FE_21(m, d, x, ...) m(d, x) PF_PP_FE_20(m, d, __VA_ARGS__)
#define PF_PP_FE_22(m, d, x, ...) m(d, x) PF_PP_FE_21(m, d, __VA_ARGS__)
#define PF_PP_FE_23(m, d, x, ...) m(d, x) PF_PP_FE_22(m, d, __VA_ARGS__)
#define PF_PP_FE_24(m, d, x, ...) m(d, x) PF_PP_FE_23(m, d, __VA_ARGS__)
#define PF_PP_FE_25(m, d, x, ...) m(d, x) PF_PP_FE_24(m, d, __VA_ARGS__)
#define PF_PP_FE_26(m, d, x, ...) m(d, x) PF_PP_FE_25(m, d, __VA_ARGS__)
#define PF_PP_FE_27(m, d, x, ...) m(d, x) PF_PP_FE_26(m, d, __VA_ARGS__)
#define PF_PP_FE_28(m, d, x, ...) m(d, x) PF_PP_FE_27(m, d, __VA_ARGS__)
#define PF_PP_FE_29(m, d, x, ...) m(d, x) PF_PP_FE_28(m, d, __VA_ARGS__)
#define PF_PP_FE_30(m, d, x, ...) m(d, x) PF_PP_FE_29(m, d, __VA_ARGS__)
#define PF_PP_FE_31(m, d, x, ...) m(d, x) PF_PP_FE_30(m, d, __VA_ARGS__)
#define PF_PP_FE_32(m, d, x, ...) m(d, x) PF_PP_FE_31(m, d, __VA_ARGS__)
#define PF_PP_FE_33(m, d, x, ...) m(d, x) PF_PP_FE_32(m, d, __VA_ARGS__)
#define PF_PP_FE_34(m, d, x, ...) m(d, x) PF_PP_FE_33(m, d, __VA_ARGS__)
#define PF_PP_FE_35(m, d, x, ...) m(d, x) PF_PP_FE_34(m, d, __VA_ARGS__)
#define PF_PP_FE_36(m, d, x, ...) m(d, x) PF_PP_FE_35(m, d, __VA_ARGS__)
#define PF_PP_FE_37(m, d, x, ...) m(d, x) PF_PP_FE_36(m, d, __VA_ARGS__)
#define PF_PP_FE_38(m, d, x, ...) m(d, x) PF_PP_FE_37(m, d, __VA_ARGS__)
#define PF_PP_FE_39(m, d, x, ...) m(d, x) PF_PP_FE_38(m, d, __VA_ARGS__)
#define PF_PP_FE_40(m, d, x, ...) m(d, x) PF_PP_FE_39(m, d, __VA_ARGS__)
#define PF_PP_FE_41(m, d, x, ...) m(d, x) PF_PP_FE_40(m, d, __VA_ARGS__)
#define PF_PP_FE_42(m, d, x, ...) m(d, x) PF_PP_FE_41(m, d, __VA_ARGS__)
#define PF_PP_FE_43(m, d, x, ...) m(d, x) PF_PP_FE_42(m, d, __VA_ARGS__)
#define PF_PP_FE_44(m, d, x, ...) m(d, x) PF_PP_FE_43(m, d, __VA_ARGS__)
#define PF_PP_FE_45(m, d, x, ...) m(d, x) PF_PP_FE_44(m, d, __VA_ARGS__)
#define PF_PP_FE_46(m, d, x, ...) m(d, x) PF_PP_FE_45(m, d, __VA_ARGS__)
#define PF_PP_FE_47(m, d, x, ...) m(d, x) PF_PP_FE_46(m, d, __VA_ARGS__)
#define PF_PP_FE_48(m, d, x, ...) m(d, x) PF_PP_FE_47(m, d, __VA_ARGS__)
#define PF_PP_FE_49(m, d, x, ...) m(d, x) PF_PP_FE_48(m, d, __VA_ARGS__)
#define PF_PP_FE_50(m, d, x, ...) m(d, x) PF_PP_FE_49(m, d, __VA_ARGS__)
#define PF_PP_FE_51(m, d, x, ...) m(d, x) PF_PP_FE_50(m, d, __VA_ARGS__)
#define PF_PP_FE_52(m, d, x, ...) m(d, x) PF_PP_FE_51(m, d, __VA_ARGS__)
#define PF_PP_FE_53(m, d, x, ...) m(d, x) PF_PP_FE_52(m, d, __VA_ARGS__)
#define PF_PP_FE_54(m, d, x, ...) m(d, x) PF_PP_FE_53(m, d, __VA_ARGS__)
#define PF_PP_FE_55(m, d, x, ...) m(d, x) PF_PP_FE_54(m, d, __VA_ARGS__)
#define PF_PP_FE_56(m, d, x, ...) m(d, x) PF_PP_FE_55(m, d, __VA_ARGS__)
#define PF_PP_FE_57(m, d, x, ...) m(d, x) PF_PP_FE_56(m, d, __VA_ARGS__)
#define PF_PP_FE_58(m, d, x, ...) m(d, x) PF_PP_FE_57(m, d, __VA_ARGS__)
#define PF_PP_FE_59(m, d, x, ...) m(d, x) PF_PP_FE_58(m, d, __VA_ARGS__)
#define PF_PP_FE_60(m, d, x, ...) m(d, x) PF_PP_FE_59(m, d, __VA_ARGS__)
#define PF_PP_FE_61(m, d, x, ...) m(d, x) PF_PP_FE_60(m, d, __VA_ARGS__)
#define PF_PP_FE_62(m, d, x, ...) m(d, x) PF_PP_FE_61(m, d, __VA_ARGS__)
#define PF_PP_FE_63(m, d, x, ...) m(d, x) PF_PP_FE_62(m, d, __VA_ARGS__)
#define PF_PP_FE_64(m, d, x, ...) m(d, x) PF_PP_FE_63(m, d, __VA_ARGS__)
#define PF_PP_FE_65(m, d, x, ...) m(d, x) PF_PP_FE_64(m, d, __VA_ARGS__)
#define PF_PP_FE_66(m, d, x, ...) m(d, x) PF_PP_FE_65(m, d, __VA_ARGS__)
#define PF_PP_FE_67(m, d, x, ...) m(d, x) PF_PP_FE_66(m, d, __VA_ARGS__)
#define PF_PP_FE_68(m, d, x, ...) m(d, x) PF_PP_FE_67(m, d, __VA_ARGS__)
#define PF_PP_FE_69(m, d, x, ...) m(d, x) PF_PP_FE_68(m, d, __VA_ARGS__)
#define PF_PP_FE_70(m, d, x, ...) m(d, x) PF_PP_FE_69(m, d, __VA_ARGS__)
#define PF_PP_FE_71(m, d, x, ...) m(d, x) PF_PP_FE_70(m, d, __VA_ARGS__)
#define PF_PP_FE_72(m, d, x, ...) m(d, x) PF_PP_FE_71(m, d, __VA_ARGS__)
#define PF_PP_FE_73(m, d, x, ...) m(d, x) PF_PP_FE_72(m, d, __VA_ARGS__)
#define PF_PP_FE_74(m, d, x, ...) m(d, x) PF_PP_FE_73(m, d, __VA_ARGS__)
#define PF_PP_FE_75(m, d, x, ...) m(d, x) PF_PP_FE_74(m, d, __VA_ARGS__)
#define PF_PP_FE_76(m, d, x, ...) m(d, x) PF_PP_FE_75(m, d, __VA_ARGS__)
#define PF_PP_FE_77(m, d, x, ...) m(d, x) PF_PP_FE_76(m, d, __VA_ARGS__)
#define PF_PP_FE_78(m, d, x, ...) m(d, x) PF_PP_FE_77(m, d, __VA_ARGS__)
#define PF_PP_FE_79(m, d, x, ...) m(d, x) PF_PP_FE_78(m, d, __VA_ARGS__)
#define PF_PP_FE_80(m, d, x, ...) m(d, x) PF_PP_FE_79(m, d, __VA_ARGS__)
#define PF_PP_FE_81(m, d, x, ...) m(d, x) PF_PP_FE_80(m, d, __VA_ARGS__)
#define PF_PP_FE_82(m, d, x, ...) m(d, x) PF_PP_FE_81(m, d, __VA_ARGS__)
#define PF_PP_FE_83(m, d, x, ...) m(d, x) PF_PP_FE_82(m, d, __VA_ARGS__)
#define PF_PP_FE_84(m, d, x, ...) m(d, x) PF_PP_FE_83(m, d, __VA_ARGS__)
#define PF_PP_FE_85(m, d, x, ...) m(d, x) PF_PP_FE_84(m, d, __VA_ARGS__)
#define PF_PP_FE_86(m, d, x, ...) m(d, x) PF_PP_FE_85(m, d, __VA_ARGS__)
#define PF_PP_FE_87(m, d, x, ...) m(d, x) PF_PP_FE_86(m, d, __VA_ARGS__)
#define PF_PP_FE_88(m, d, x, ...) m(d, x) PF_PP_FE_87(m, d, __VA_ARGS__)
#define PF_PP_FE_89(m, d, x, ...) m(d, x) PF_PP_FE_88(m, d, __VA_ARGS__)
#define PF_PP_FE_90(m, d, x, ...) m(d, x) PF_PP_FE_89(m, d, __VA_ARGS__)
#define PF_PP_FE_91(m, d, x, ...) m(d, x) PF_PP_FE_90(m, d, __VA_ARGS__)
#define PF_PP_FE_92(m, d, x, ...) m(d, x) PF_PP_FE_91(m, d, __VA_ARGS__)
#define PF_PP_FE_93(m, d, x, ...) m(d, x) PF_PP_FE_92(m, d, __VA_ARGS__)
#define PF_PP_FE_94(m, d, x, ...) m(d, x) PF_PP_FE_93(m, d, __VA_ARGS__)
#define PF_PP_FE_95(m, d, x, ...) m(d, x) PF_PP_FE_94(m, d, __VA_ARGS__)
#define PF_PP_FE_96(m, d, x, ...) m(d, x) PF_PP_FE_95(m, d, __VA_ARGS__)
#define PF_PP_FE_97(m, d, x, ...) m(d, x) PF_PP_FE_96(m, d, __VA_ARGS__)
#define PF_PP_FE_98(m, d, x, ...) m(d, x) PF_PP_FE_97(m, d, __VA_ARGS__)
#define PF_PP_FE_99(m, d, x, ...) m(d, x) PF_PP_FE_98(m, d, __VA_ARGS__)
#define PF_PP_FE_100(m, d, x, ...) m(d, x) PF_PP_FE_99(m, d, __VA_ARGS__)
#define PF_PP_FE_101(m, d, x, ...) m(d, x) PF_PP_FE_100(m, d, __VA_ARGS__)
#define PF_PP_FE_102(m, d, x, ...) m(d, x) PF_PP_FE_101(m, d, __VA_ARGS__)
#define PF_PP_FE_103(m, d, x, ...) m(d, x) PF_PP_FE_102(m, d, __VA_ARGS__)
#define PF_PP_FE_104(m, d, x, ...) m(d, x) PF_PP_FE_103(m, d, __VA_ARGS__)
#define PF_PP_FE_105(m, d, x, ...) m(d, x) PF_PP_FE_104(m, d, __VA_ARGS__)
#define PF_PP_FE_106(m, d, x, ...) m(d, x) PF_PP_FE_105(m, d, __VA_ARGS__)
#define PF_PP_FE_107(m, d, x, ...) m(d, x) PF_PP_FE_106(m, d, __VA_ARGS__)
#define PF_PP_FE_108(m, d, x, ...) m(d, x) PF_PP_FE_107(m, d, __VA_ARGS__)
#define PF_PP_FE_109(m, d, x, ...) m(d, x) PF_PP_FE_108(m, d, __VA_ARGS__)
#define PF_PP_FE_110(m, d, x, ...) m(d, x) PF_PP_FE_109(m, d, __VA_ARGS__)
#define PF_PP_FE_111(m, d, x, ...) m(d, x) PF_PP_FE_110(m, d, __VA_ARGS__)
#define PF_PP_FE_112(m, d, x, ...) m(d, x) PF_PP_FE_111(m, d, __VA_ARGS__)
#define PF_PP_FE_113(m, d, x, ...) m(d, x) PF_PP_FE_112(m, d, __VA_ARGS__)
#define PF_PP_FE_114(m, d, x, ...) m(d, x) PF_PP_FE_113(m, d, __VA_ARGS__)
#define PF_PP_FE_115(m, d, x, ...) m(d, x) PF_PP_FE_114(m, d, __VA_ARGS__)
#define PF_PP_FE_116(m, d, x, ...) m(d, x) PF_PP_FE_115(m, d, __VA_ARGS__)
#define PF_PP_FE_117(m, d, x, ...) m(d, x) PF_PP_FE_116(m, d, __VA_ARGS__)
#define PF_PP_FE_118(m, d, x, ...) m(d, x) PF_PP_FE_117(m, d, __VA_ARGS__)
#define PF_PP_FE_119(m, d, x, ...) m(d, x) PF_PP_FE_118(m, d, __VA_ARGS__)
#define PF_PP_FE_120(m, d, x, ...) m(d, x) PF_PP_FE_119(m, d, __VA_ARGS__)
#define PF_PP_FE_121(m, d, x, ...) m(d, x) PF_PP_FE_120(m, d, __VA_ARGS__)
#define PF_PP_FE_122(m, d, x, ...) m(d, x) PF_PP_FE_121(m, d, __VA_ARGS__)
#define PF_PP_FE_123(m, d, x, ...) m(d, x) PF_PP_FE_122(m, d, __VA_ARGS__)
#define PF_PP_FE_124(m, d, x, ...) m(d, x) PF_PP_FE_123(m, d, __VA_ARGS__)
#define PF_PP_FE_125(m, d, x, ...) m(d, x) PF_PP_FE_124(m, d, __VA_ARGS__)
#define PF_PP_FE_126(m, d, x, ...) m(d, x) PF_PP_FE_125(m, d, __VA_ARGS__)
#define PF_PP_FE_127(m, d, x, ...) m(d, x) PF_PP_FE_126(m, d, __VA_ARGS__)
#define PF_PP_FE_128(m, d, x, ...) m(d, x) PF_PP_FE_127(m, d, __VA_ARGS__)
#define PF_PP_FE_129(m, d, x, ...) m(d, x) PF_PP_FE_128(m, d, __VA_ARGS__)
#define PF_PP_FE_130(m, d, x, ...) m(d, x) PF_PP_FE_129(m, d, __VA_ARGS__)
#define PF_PP_FE_131(m, d, x, ...) m(d, x) PF_PP_FE_130(m, d, __VA_ARGS__)
#define PF_PP_FE_132(m, d, x, ...) m(d, x) PF_PP_FE_131(m, d, __VA_ARGS__)
#define PF_PP_FE_133(m, d, x, ...) m(d, x) PF_PP_FE_132(m, d, __VA_ARGS__)
#define PF_PP_FE_134(m, d, x, ...) m(d, x) PF_PP_FE_133(m, d, __VA_ARGS__)
#define PF_PP_FE_135(m, d, x, ...) m(d, x) PF_PP_FE_134(m, d, __VA_ARGS__)
#define PF_PP_FE_136(m, d, x, ...) m(d, x) PF_PP_FE_135(m, d, __VA_ARGS__)
#define PF_PP_FE_137(m, d, x, ...) m(d, x) PF_PP_FE_136(m, d, __VA_ARGS__)
#define PF_PP_FE_138(m, d, x, ...) m(d, x) PF_PP_FE_137(m, d, __VA_ARGS__)
#define PF_PP_FE_139(m, d, x, ...) m(d, x) PF_PP_FE_138(m, d, __VA_ARGS__)
#define PF_PP_FE_140(m, d, x, ...) m(d, x) PF_PP_FE_139(m, d, __VA_ARGS__)
#define PF_PP_FE_141(m, d, x, ...) m(d, x) PF_PP_FE_140(m, d, __VA_ARGS__)
#define PF_PP_FE_142(m, d, x, ...) m(d, x) PF_PP_FE_141(m, d, __VA_ARGS__)
#define PF_PP_FE_143(m, d, x, ...) m(d, x) PF_PP_FE_142(m, d, __VA_ARGS__)
#define PF_PP_FE_144(m, d, x, ...) m(d, x) PF_PP_FE_143(m, d, __VA_ARGS__)
#define PF_PP_FE_145(m, d, x, ...) m(d, x) PF_PP_FE_144(m, d, __VA_ARGS__)
#define PF_PP_FE_146(m, d, x, ...) m(d, x) PF_PP_FE_145(m, d, __VA_ARGS__)
#define PF_PP_FE_147(m, d, x, ...) m(d, x) PF_PP_FE_146(m, d, __VA_ARGS__)
#define PF_PP_FE_148(m, d, x, ...) m(d, x) PF_PP_FE_147(m, d, __VA_ARGS__)
#define PF_PP_FE_149(m, d, x, ...) m(d, x) PF_PP_FE_148(m, d, __VA_ARGS__)
#define PF_PP_FE_150(m, d, x, ...) m(d, x) PF_PP_FE_149(m, d, __VA_ARGS__)
#define PF_PP_FE_151(m, d, x, ...) m(d, x) PF_PP_FE_150(m, d, __VA_ARGS__)
#define PF_PP_FE_152(m, d, x, ...) m(d, x) PF_PP_FE_151(m, d, __VA_ARGS__)
#define PF_PP_FE_153(m, d, x, ...) m(d, x) PF_PP_FE_152(m, d, __VA_ARGS__)
#define PF_PP_FE_154(m, d, x, ...) m(d, x) PF_PP_FE_153(m, d, __VA_ARGS__)
#define PF_PP_FE_155(m, d, x, ...) m(d, x) PF_PP_FE_154(m, d, __VA_ARGS__)
#define PF_PP_FE_156(m, d, x, ...) m(d, x) PF_PP_FE_155(m, d, __VA_ARGS__)
#define PF_PP_FE_157(m, d, x, ...) m(d, x) PF_PP_FE_156(m, d, __VA_ARGS__)
#define PF_PP_FE_158(m, d, x, ...) m(d, x) PF_PP_FE_157(m, d, __VA_ARGS__)
#define PF_PP_FE_159(m, d, x, ...) m(d, x) PF_PP_FE_158(m, d, __VA_ARGS__)
#define PF_PP_FE_160(m, d, x, ...) m(d, x) PF_PP_FE_159(m, d, __VA_ARGS__)
#define PF_PP_FE_161(m, d, x, ...) m(d, x) PF_PP_FE_160(m, d, __VA_ARGS__)
#define PF_PP_FE_162(m, d, x, ...) m(d, x) PF_PP_FE_161(m, d, __VA_ARGS__)
#define PF_PP_FE_163(m, d, x, ...) m(d, x) PF_PP_FE_162(m, d, __VA_ARGS__)
#define PF_PP_FE_164(m, d, x, ...) m(d, x) PF_PP_FE_163(m, d, __VA_ARGS__)
#define PF_PP_FE_165(m, d, x, ...) m(d, x) PF_PP_FE_164(m, d, __VA_ARGS__)
#define PF_PP_FE_166(m, d, x, ...) m(d, x) PF_PP_FE_165(m, d, __VA_ARGS__)
#define PF_PP_FE_167(m, d, x, ...) m(d, x) PF_PP_FE_166(m, d, __VA_ARGS__)
#define PF_PP_FE_168(m, d, x, ...) m(d, x) PF_PP_FE_167(m, d, __VA_ARGS__)
#define PF_PP_FE_169(m, d, x, ...) m(d, x) PF_PP_FE_168(m, d, __VA_ARGS__)
#define PF_PP_FE_170(m, d, x, ...) m(d, x) PF_PP_FE_169(m, d, __VA_ARGS__)
#define PF_PP_FE_171(m, d, x, ...) m(d, x) PF_PP_FE_170(m, d, __VA_ARGS__)
#define PF_PP_FE_172(m, d, x, ...) m(d, x) PF_PP_FE_171(m, d, __VA_ARGS__)
#define PF_PP_FE_173(m, d, x, ...) m(d, x) PF_PP_FE_172(m, d, __VA_ARGS__)
#define PF_PP_FE_174(m, d, x, ...) m(d, x) PF_PP_FE_173(m, d, __VA_ARGS__)
#define PF_PP_FE_175(m, d, x, ...) m(d, x) PF_PP_FE_174(m, d, __VA_ARGS__)
#define PF_PP_FE_176(m, d, x, ...) m(d, x) PF_PP_FE_175(m, d, __VA_ARGS__)
#define PF_PP_FE_177(m, d, x, ...) m(d, x) PF_PP_FE_176(m, d, __VA_ARGS__)
#define PF_PP_FE_178(m, d, x, ...) m(d, x) PF_PP_FE_177(m, d, __VA_ARGS__)
#define PF_PP_FE_179(m, d, x, ...) m(d, x) PF_PP_FE_178(m, d, __VA_ARGS__)
#define PF_PP_FE_180(m, d, x, ...) m(d, x) PF_PP_FE_179(m, d, __VA_ARGS__)
#define PF_PP_FE_181(m, d, x, ...) m(d, x) PF_PP_FE_180(m, d, __VA_ARGS__)
#define PF_PP_FE_182(m, d, x, ...) m(d, x) PF_PP_FE_181(m, d, __VA_ARGS__)
#define PF_PP_FE_183(m, d, x, ...) m(d, x) PF_PP_FE_182(m, d, __VA_ARGS__)
#define PF_PP_FE_184(m, d, x, ...) m(d, x) PF_PP_FE_183(m, d, __VA_ARGS__)
#define PF_PP_FE_185(m, d, x, ...) m(d, x) PF_PP_FE_184(m, d, __VA_ARGS__)
#define PF_PP_FE_186(m, d, x, ...) m(d, x) PF_PP_FE_185(m, d, __VA_ARGS__)
#define PF_PP_FE_187(m, d, x, ...) m(d, x) PF_PP_FE_186(m, d, __VA_ARGS__)
#define PF_PP_FE_188(m, d, x, ...) m(d, x) PF_PP_FE_187(m, d, __VA_ARGS__)
#define PF_PP_FE_189(m, d, x, ...) m(d, x) PF_PP_FE_188(m, d, __VA_ARGS__)
#define PF_PP_FE_190(m, d, x, ...) m(d, x) PF_PP_FE_189(m, d, __VA_ARGS__)
#define PF_PP_FE_191(m, d, x, ...) m(d, x) PF_PP_FE_190(m, d, __VA_ARGS__)
#define PF_PP_FE_192(m, d, x, ...) m(d, x) PF_PP_FE_191(m, d, __VA_ARGS__)
#define PF_PP_FE_193(m, d, x, ...) m(d, x) PF_PP_FE_192(m, d, __VA_ARGS__)
#define PF_PP_FE_194(m, d, x, ...) m(d, x) PF_PP_FE_193(m, d, __VA_ARGS__)
#define PF_PP_FE_195(m, d, x, ...) m(d, x) PF_PP_FE_194(m, d, __VA_ARGS__)
#define PF_PP_FE_196(m, d, x, ...) m(d, x) PF_PP_FE_195(m, d, __VA_ARGS__)
#define PF_PP_FE_197(m, d, x, ...) m(d, x) PF_PP_FE_196(m, d, __VA_ARGS__)
#define PF_PP_FE_198(m, d, x, ...) m(d, x) PF_PP_FE_197(m, d, __VA_ARGS__)
#define PF_PP_FE_199(m, d, x, ...) m(d, x) PF_PP_FE_198(m, d, __VA_ARGS__)
#define PF_PP_FE_200(m, d, x, ...) m(d, x) PF_PP_FE_199(m, d, __VA_ARGS__)
#define PF_PP_FE_201(m, d, x, ...) m(d, x) PF_PP_FE_200(m, d, __VA_ARGS__)
#define PF_PP_FE_202(m, d, x, ...) m(d, x) PF_PP_FE_201(m, d, __VA_ARGS__)
#define PF_PP_FE_203(m, d, x, ...) m(d, x) PF_PP_FE_202(m, d, __VA_ARGS__)
#define PF_PP_FE_204(m, d, x, ...) m(d, x) PF_PP_FE_203(m, d, __VA_ARGS__)
#define PF_PP_FE_205(m, d, x, ...) m(d, x) PF_PP_FE_204(m, d, __VA_ARGS__)
#define PF_PP_FE_206(m, d, x, ...) m(d, x) PF_PP_FE_205(m, d, __VA_ARGS__)
#define PF_PP_FE_207(m, d, x, ...) m(d, x) PF_PP_FE_206(m, d, __VA_ARGS__)
#define PF_PP_FE_208(m, d, x, ...) m(d, x) PF_PP_FE_207(m, d, __VA_ARGS__)
#define PF_PP_FE_209(m, d, x, ...) m(d, x) PF_PP_FE_208(m, d, __VA_ARGS__)
#define PF_PP_FE_210(m, d, x, ...) m(d, x) PF_PP_FE_209(m, d, __VA_ARGS__)
#define PF_PP_FE_211(m, d, x, ...) m(d, x) PF_PP_FE_210(m, d, __VA_ARGS__)
#define PF_PP_FE_212(m, d, x, ...) m(d, x) PF_PP_FE_211(m, d, __VA_ARGS__)
#define PF_PP_FE_213(m, d, x, ...) m(d, x) PF_PP_FE_212(m, d, __VA_ARGS__)
#define PF_PP_FE_214(m, d, x, ...) m(d, x) PF_PP_FE_213(m, d, __VA_ARGS__)
#define PF_PP_FE_215(m, d, x, ...) m(d, x) PF_PP_FE_214(m, d, __VA_ARGS__)
#define PF_PP_FE_216(m, d, x, ...) m(d, x) PF_PP_FE_215(m, d, __VA_ARGS__)
#define PF_PP_FE_217(m, d, x, ...) m(d, x) PF_PP_FE_216(m, d, __VA_ARGS__)
#define PF_PP_FE_218(m, d, x, ...) m(d, x) PF_PP_FE_217(m, d, __VA_ARGS__)
#define PF_PP_FE_219(m, d, x, ...) m(d, x) PF_PP_FE_218(m, d, __VA_ARGS__)
#define PF_PP_FE_220(m, d, x, ...) m(d, x) PF_PP_FE_219(m, d, __VA_ARGS__)
#define PF_PP_FE_221(m, d, x, ...) m(d, x) PF_PP_FE_220(m, d, __VA_ARGS__)
#define PF_PP_FE_222(m, d, x, ...) m(d, x) PF_PP_FE_221(m, d, __VA_ARGS__)
#define PF_PP_FE_223(m, d, x, ...) m(d, x) PF_PP_FE_222(m, d, __VA_ARGS__)
#define PF_PP_FE_224(m, d, x, ...) m(d, x) PF_PP_FE_223(m, d, __VA_ARGS__)
#define PF_PP_FE_225(m, d, x, ...) m(d, x) PF_PP_FE_224(m, d, __VA_ARGS__)
#define PF_PP_FE_226(m, d, x, ...) m(d, x) PF_PP_FE_225(m, d, __VA_ARGS__)
#define PF_PP_FE_227(m, d, x, ...) m(d, x) PF_PP_FE_226(m, d, __VA_ARGS__)
#define PF_PP_FE_228(m, d, x, ...) m(d, x) PF_PP_FE_227(m, d, __VA_ARGS__)
#define PF_PP_FE_229(m, d, x, ...) m(d, x) PF_PP_FE_228(m, d, __VA_ARGS__)
#define PF_PP_FE_230(m, d, x, ...) m(d, x) PF_PP_FE_229(m, d, __VA_ARGS__)
#define PF_PP_FE_231(m, d, x, ...) m(d, x) PF_PP_FE_230(m, d, __VA_ARGS__)
#define PF_PP_FE_232(m, d, x, ...) m(d, x) PF_PP_FE_231(m, d, __VA_ARGS__)
#define PF_PP_FE_233(m, d, x, ...) m(d, x) PF_PP_FE_232(m, d, __VA_ARGS__)
#define PF_PP_FE_234(m, d, x, ...) m(d, x) PF_PP_FE_233(m, d, __VA_ARGS__)
#define PF_PP_FE_235(m, d, x, ...) m(d, x) PF_PP_FE_234(m, d, __VA_ARGS__)
#define PF_PP_FE_236(m, d, x, ...) m(d, x) PF_PP_FE_235(m, d, __VA_ARGS__)
#define PF_PP_FE_237(m, d, x, ...) m(d, x) PF_PP_FE_236(m, d, __VA_ARGS__)
#define PF_PP_FE_238(m, d, x, ...) m(d, x) PF_PP_FE_237(m, d, __VA_ARGS__)
#define PF_PP_FE_239(m, d, x, ...) m(d, x) PF_PP_FE_238(m, d, __VA_ARGS__)
#define PF_PP_FE_240(m, d, x, ...) m(d, x) PF_PP_FE_239(m, d, __VA_ARGS__)
#define PF_PP_FE_241(m, d, x, ...) m(d, x) PF_PP_FE_240(m, d, __VA_ARGS__)
#define PF_PP_FE_242(m, d, x, ...) m(d, x) PF_PP_FE_241(m, d, __VA_ARGS__)
#define PF_PP_FE_243(m, d, x, ...) m(d, x) PF_PP_FE_242(m, d, __VA_ARGS__)
#define PF_PP_FE_244(m, d, x, ...) m(d, x) PF_PP_FE_243(m, d, __VA_ARGS__)
#define PF_PP_FE_245(m, d, x, ...) m(d, x) PF_PP_FE_244(m, d, __VA_ARGS__)
#define PF_PP_FE_246(m, d, x, ...) m(d, x) PF_PP_FE_245(m, d, __VA_ARGS__)
#define PF_PP_FE_247(m, d, x, ...) m(d, x) PF_PP_FE_246(m, d, __VA_ARGS__)
#define PF_PP_FE_248(m, d, x, ...) m(d, x) PF_PP_FE_247(m, d, __VA_ARGS__)
#define PF_PP_FE_249(m, d, x, ...) m(d, x) PF_PP_FE_248(m, d, __VA_ARGS__)
#define PF_PP_FE_250(m, d, x, ...) m(d, x) PF_PP_FE_249(m, d, __VA_ARGS__)
#define PF_PP_FE_251(m, d, x, ...) m(d, x) PF_PP_FE_250(m, d, __VA_ARGS__)
#define PF_PP_FE_252(m, d, x, ...) m(d, x) PF_PP_FE_251(m, d, __VA_ARGS__)
#define PF_PP_FE_253(m, d, x, ...) m(d, x) PF_PP_FE_252(m, d, __VA_ARGS__)
#define PF_PP_FE_254(m, d, x, ...) m(d, x) PF_PP_FE_253(m, d, __VA_ARGS__)
#define PF_PP_FE_255(m, d, x, ...) m(d, x) PF_PP_FE_254(m, d, __VA_ARGS__)
#define PF_PP_FE_256(m, d, x, ...) m(d, x) PF_PP_FE_255(m, d, __VA_ARGS__)
#define PF_PP_FE_257(m, d, x, ...) m(d, x) PF_PP_FE_256(m, d, __VA_ARGS__)
#define PF_PP_FE_258(m, d, x, ...) m(d, x) PF_PP_FE_257(m, d, __VA_ARGS__)
#define PF_PP_FE_259(m, d, x, ...) m(d, x) PF_PP_FE_258(m, d, __VA_ARGS__)
#define PF_PP_FE_260(m, d, x, ...) m(d, x) PF_PP_FE_259(m, d, __VA_ARGS__)
#define PF_PP_FE_261(m, d, x, ...) m(d, x) PF_PP_FE_260(m, d, __VA_ARGS__)
#define PF_PP_FE_262(m, d, x, ...) m(d, x) PF_PP_FE_261(m, d, __VA_ARGS__)
#define PF_PP_FE_263(m, d, x, ...) m(d, x) PF_PP_FE_262(m, d, __VA_ARGS__)
#define PF_PP_FE_264(m, d, x, ...) m(d, x) PF_PP_FE_263(m, d, __VA_ARGS__)
#define PF_PP_FE_265(m, d, x, ...) m(d, x) PF_PP_FE_264(m, d, __VA_ARGS__)
#define PF_PP_FE_266(m, d, x, ...) m(d, x) PF_PP_FE_265(m, d, __VA_ARGS__)
#define PF_PP_FE_267(m, d, x, ...) m(d, x) PF_PP_FE_266(m, d, __VA_ARGS__)
#define PF_PP_FE_268(m, d, x, ...) m(d, x) PF_PP_FE_267(m, d, __VA_ARGS__)
#define PF_PP_FE_269(m, d, x, ...) m(d, x) PF_PP_FE_268(m, d, __VA_ARGS__)
#define PF_PP_FE_270(m, d, x, ...) m(d, x) PF_PP_FE_269(m, d, __VA_ARGS__)
#define PF_PP_FE_271(m, d, x, ...) m(d, x) PF_PP_FE_270(m, d, __VA_ARGS__)
#define PF_PP_FE_272(m, d, x, ...) m(d, x) PF_PP_FE_271(m, d, __VA_ARGS__)
#define PF_PP_FE_273(m, d, x, ...) m(d, x) PF_PP_FE_272(m, d, __VA_ARGS__)
#define PF_PP_FE_274(m, d, x, ...) m(d, x) PF_PP_FE_273(m, d, __VA_ARGS__)
#define PF_PP_FE_275(m, d, x, ...) m(d, x) PF_PP_FE_274(m, d, __VA_ARGS__)
#define PF_PP_FE_276(m, d, x, ...) m(d, x) PF_PP_FE_275(m, d, __VA_ARGS__)
#define PF_PP_FE_277(m, d, x, ...) m(d, x) PF_PP_FE_276(m, d, __VA_ARGS__)
#define PF_PP_FE_278(m, d, x, ...) m(d, x) PF_PP_FE_277(m, d, __VA_ARGS__)
#define PF_PP_FE_279(m, d, x, ...) m(d, x) PF_PP_FE_278(m, d, __VA_ARGS__)
#define PF_PP_FE_280(m, d, x, ...) m(d, x) PF_PP_FE_279(m, d, __VA_ARGS__)
#define PF_PP_FE_281(m, d, x, ...) m(d, x) PF_PP_FE_280(m, d, __VA_ARGS__)
#define PF_PP_FE_282(m, d, x, ...) m(d, x) PF_PP_FE_281(m, d, __VA_ARGS__)
#define PF_PP_FE_283(m, d, x, ...) m(d, x) PF_PP_FE_282(m, d, __VA_ARGS__)
#define PF_PP_FE_284(m, d, x, ...) m(d, x) PF_PP_FE_283(m, d, __VA_ARGS__)
#define PF_PP_FE_285(m, d, x, ...) m(d, x) PF_PP_FE_284(m, d, __VA_ARGS__)
#define PF_PP_FE_286(m, d, x, ...) m(d, x) PF_PP_FE_285(m, d, __VA_ARGS__)
#define PF_PP_FE_287(m, d, x, ...) m(d, x) PF_PP_FE_286(m, d, __VA_ARGS__)
#define PF_PP_FE_288(m, d, x, ...) m(d, x) PF_PP_FE_287(m, d, __VA_ARGS__)
#define PF_PP_FE_289(m, d, x, ...) m(d, x) PF_PP_FE_288(m, d, __VA_ARGS__)
#define PF_PP_FE_290(m, d, x, ...) m(d, x) PF_PP_FE_289(m, d, __VA_ARGS__)
#define PF_PP_FE_291(m, d, x, ...) m(d, x) PF_PP_FE_290(m, d, __VA_ARGS__)
#define PF_PP_FE_292(m, d, x, ...) m(d, x) PF_PP_FE_291(m, d, __VA_ARGS__)
#define PF_PP_FE_293(m, d, x, ...) m(d, x) PF_PP_FE_292(m, d, __VA_ARGS__)
#define PF_PP_FE_294(m, d, x, ...) m(d, x) PF_PP_FE_293(m, d, __VA_ARGS__)
#define PF_PP_FE_295(m, d, x, ...) m(d, x) PF_PP_FE_294(m, d, __VA_ARGS__)
#define PF_PP_FE_296(m, d, x, ...) m(d, x) PF_PP_FE_295(m, d, __VA_ARGS__)
#define PF_PP_FE_297(m, d, x, ...) m(d, x) PF_PP_FE_296(m, d, __VA_ARGS__)
#define PF_PP_FE_298(m, d, x, ...) m(d, x) PF_PP_FE_297(m, d, __VA_ARGS__)
#define PF_PP_FE_299(m, d, x, ...) m(d, x) PF_PP_FE_298(m, d, __VA_ARGS__)
#define PF_PP_FE_300(m, d, x, ...) m(d, x) PF_PP_FE_299(m, d, __VA_ARGS__)
#define PF_PP_FE_301(m, d, x, ...) m(d, x) PF_PP_FE_300(m, d, __VA_ARGS__)
#define PF_PP_FE_302(m, d, x, ...) m(d, x) PF_PP_FE_301(m, d, __VA_ARGS__)
#define PF_PP_FE_303(m, d, x, ...) m(d, x) PF_PP_FE_302(m, d, __VA_ARGS__)
#define PF_PP_FE_304(m, d, x, ...) m(d, x) PF_PP_FE_303(m, d, __VA_ARGS__)
#define PF_PP_FE_305(m, d, x, ...) m(d, x) PF_PP_FE_304(m, d, __VA_ARGS__)
#define PF_PP_FE_306(m, d, x, ...) m(d, x) PF_PP_FE_305(m, d, __VA_ARGS__)
#define PF_PP_FE_307(m, d, x, ...) m(d, x) PF_PP_FE_306(m, d, __VA_ARGS__)
#define PF_PP_FE_308(m, d, x, ...) m(d, x) PF_PP_FE_307(m, d, __VA_ARGS__)
#define PF_PP_FE_309(m, d, x, ...) m(d, x) PF_PP_FE_308(m, d, __VA_ARGS__)
#define PF_PP_FE_310(m, d, x, ...) m(d, x) PF_PP_FE_309(m, d, __VA_ARGS__)
#define PF_PP_FE_311(m, d, x, ...) m(d, x) PF_PP_FE_310(m, d, __VA_ARGS__)
#define PF_PP_FE_312(m, d, x, ...) m(d, x) PF_PP_FE_311(m, d, __VA_ARGS__)
#define PF_PP_FE_313(m, d, x, ...) m(d, x) PF_PP_FE_312(m, d, __VA_ARGS__)
#define PF_PP_FE_314(m, d, x, ...) m(d, x) PF_PP_FE_313(m, d, __VA_ARGS__)
#define PF_PP_FE_315(m, d, x, ...) m(d, x) PF_PP_FE_314(m, d, __VA_ARGS__)
#define PF_PP_FE_316(m, d, x, ...) m(d, x) PF_PP_FE_315(m, d, __VA_ARGS__)
#define PF_PP_FE_317(m, d, x, ...) m(d, x) PF_PP_FE_316(m, d, __VA_ARGS__)
#define PF_PP_FE_318(m, d, x, ...) m(d, x) PF_PP_FE_317(m, d, __VA_ARGS__)
#define PF_PP_FE_319(m, d, x, ...) m(d, x) PF_PP_FE_318(m, d, __VA_ARGS__)
#define PF_PP_FE_320(m, d, x, ...) m(d, x) PF_PP_FE_319(m, d, __VA_ARGS__)
#define PF_PP_FE_321(m, d, x, ...) m(d, x) PF_PP_FE_320(m, d, __VA_ARGS__)
#define PF_PP_FE_322(m, d, x, ...) m(d, x) PF_PP_FE_321(m, d, __VA_ARGS__)
#define PF_PP_FE_323(m, d, x, ...) m(d, x) PF_PP_FE_322(m, d, __VA_ARGS__)
#define PF_PP_FE_324(m, d, x, ...) m(d, x) PF_PP_FE_323(m, d, __VA_ARGS__)
#define PF_PP_FE_325(m, d, x, ...) m(d, x) PF_PP_FE_324(m, d, __VA_ARGS__)
#define PF_PP_FE_326(m, d, x, ...) m(d, x) PF_PP_FE_325(m, d, __VA_ARGS__)
#define PF_PP_FE_327(m, d, x, ...) m(d, x) PF_PP_FE_326(m, d, __VA_ARGS__)
#define PF_PP_FE_328(m, d, x, ...) m(d, x) PF_PP_FE_327(m, d, __VA_ARGS__)
#define PF_PP_FE_329(m, d, x, ...) m(d, x) PF_PP_FE_328(m, d, __VA_ARGS__)
#define PF_PP_FE_330(m, d, x, ...) m(d, x) PF_PP_FE_329(m, d, __VA_ARGS__)
#define PF_PP_FE_331(m, d, x, ...) m(d, x) PF_PP_FE_330(m, d, __VA_ARGS__)
#define PF_PP_FE_332(m, d, x, ...) m(d, x) PF_PP_FE_331(m, d, __VA_ARGS__)
#define PF_PP_FE_333(m, d, x, ...) m(d, x) PF_PP_FE_332(m, d, __VA_ARGS__)
#define PF_PP_FE_334(m, d, x, ...) m(d, x) PF_PP_FE_333(m, d, __VA_ARGS__)
#define PF_PP_FE_335(m, d, x, ...) m(d, x) PF_PP_FE_334(m, d, __VA_ARGS__)
#define PF_PP_FE_336(m, d, x, ...) m(d, x) PF_PP_FE_335(m, d, __VA_ARGS__)
#define PF_PP_FE_337(m, d, x, ...) m(d, x) PF_PP_FE_336(m, d, __VA_ARGS__)
#define PF_PP_FE_338(m, d, x, ...) m(d, x) PF_PP_FE_337(m, d, __VA_ARGS__)
#define PF_PP_FE_339(m, d, x, ...) m(d, x) PF_PP_FE_338(m, d, __VA_ARGS__)
#define PF_PP_FE_340(m, d, x, ...) m(d, x) PF_PP_FE_339(m, d, __VA_ARGS__)
#define PF_PP_FE_341(m, d, x, ...) m(d, x) PF_PP_FE_340(m, d, __VA_ARGS__)
#define PF_PP_FE_342(m, d, x, ...) m(d, x) PF_PP_FE_341(m, d, __VA_ARGS__)
#define PF_PP_FE_343(m, d, x, ...) m(d, x) PF_PP_FE_342(m, d, __VA_ARGS__)
#define PF_PP_FE_344(m, d, x, ...) m(d, x) PF_PP_FE_343(m, d, __VA_ARGS__)
#define PF_PP_FE_345(m, d, x, ...) m(d, x) PF_PP_FE_344(m, d, __VA_ARGS__)
#define PF_PP_FE_346(m, d, x, ...) m(d, x) PF_PP_FE_345(m, d, __VA_ARGS__)
#define PF_PP_FE_347(m, d, x, ...) m(d, x) PF_PP_FE_346(m, d, __VA_ARGS__)
#define PF_PP_FE_348(m, d, x, ...) m(d, x) PF_PP_FE_347(m, d, __VA_ARGS__)
#define PF_PP_FE_349(m, d, x, ...) m(d, x) PF_PP_FE_348(m, d, __VA_ARGS__)
#define PF_PP_FE_350(m, d, x, ...) m(d, x) PF_PP_FE_349(m, d, __VA_ARGS__)
#define PF_PP_FE_351(m, d, x, ...) m(d, x) PF_PP_FE_350(m, d, __VA_ARGS__)
#define PF_PP_FE_352(m, d, x, ...) m(d, x) PF_PP_FE_351(m, d, __VA_ARGS__)
#define PF_PP_FE_353(m, d, x, ...) m(d, x) PF_PP_FE_352(m, d, __VA_ARGS__)
#define PF_PP_FE_354(m, d, x, ...) m(d, x) PF_PP_FE_353(m, d, __VA_ARGS__)
#define PF_PP_FE_355(m, d, x, ...) m(d, x) PF_PP_FE_354(m, d, __VA_ARGS__)
#define PF_PP_FE_356(m, d, x, ...) m(d, x) PF_PP_FE_355(m, d, __VA_ARGS__)
#define PF_PP_FE_357(m, d, x, ...) m(d, x) PF_PP_FE_356(m, d, __VA_ARGS__)
#define PF_PP_FE_358(m, d, x, ...) m(d, x) PF_PP_FE_357(m, d, __VA_ARGS__)
#define PF_PP_FE_359(m, d, x, ...) m(d, x) PF_PP_FE_358(m, d, __VA_ARGS__)
#define PF_PP_FE_360(m, d, x, ...) m(d, x) PF_PP_FE_359(m, d, __VA_ARGS__)
#define PF_PP_FE_361(m, d, x, ...) m(d, x) PF_PP_FE_360(m, d, __VA_ARGS__)
#define PF_PP_FE_362(m, d, x, ...) m(d, x) PF_PP_FE_361(m, d, __VA_ARGS__)
#define PF_PP_FE_363(m, d, x, ...) m(d, x) PF_PP_FE_362(m, d, __VA_ARGS__)
#define PF_PP_FE_364(m, d, x, ...) m(d, x) PF_PP_FE_363(m, d, __VA_ARGS__)
#define PF_PP_FE_365(m, d, x, ...) m(d, x) PF_PP_FE_364(m, d, __VA_ARGS__)
#define PF_PP_FE_366(m, d, x, ...) m(d, x) PF_PP_FE_365(m, d, __VA_ARGS__)
#define PF_PP_FE_367(m, d, x, ...) m(d, x) PF_PP_FE_366(m, d, __VA_ARGS__)
#define PF_PP_FE_368(m, d, x, ...) m(d, x) PF_PP_FE_367(m, d, __VA_ARGS__)
#define PF_PP_FE_369(m, d, x, ...) m(d, x) PF_PP_FE_368(m, d, __VA_ARGS__)
#define PF_PP_FE_370(m, d, x, ...) m(d, x) PF_PP_FE_369(m, d, __VA_ARGS__)
#define PF_PP_FE_371(m, d, x, ...) m(d, x) PF_PP_FE_370(m, d, __VA_ARGS__)
#define PF_PP_FE_372(m, d, x, ...) m(d, x) PF_PP_FE_371(m, d, __VA_ARGS__)
#define PF_PP_FE_373(m, d, x, ...) m(d, x) PF_PP_FE_372(m, d, __VA_ARGS__)
#define PF_PP_FE_374(m, d, x, ...) m(d, x) PF_PP_FE_373(m, d, __VA_ARGS__)
#define PF_PP_FE_375(m, d, x, ...) m(d, x) PF_PP_FE_374(m, d, __VA_ARGS__)
#define PF_PP_FE_376(m, d, x, ...) m(d, x) PF_PP_FE_375(m, d, __VA_ARGS__)
#define PF_PP_FE_377(m, d, x, ...) m(d, x) PF_PP_FE_376(m, d, __VA_ARGS__)
#define PF_PP_FE_378(m, d, x, ...) m(d, x) PF_PP_FE_377(m, d, __VA_ARGS__)
#define PF_PP_FE_379(m, d, x, ...) m(d, x) PF_PP_FE_378(m, d, __VA_ARGS__)
#define PF_PP_FE_380(m, d, x, ...) m(d, x) PF_PP_FE_379(m, d, __VA_ARGS__)
#define PF_PP_FE_381(m, d, x, ...) m(d, x) PF_PP_FE_380(m, d, __VA_ARGS__)
#define PF_PP_FE_382(m, d, x, ...) m(d, x) PF_PP_FE_381(m, d, __VA_ARGS__)
#define PF_PP_FE_383(m, d, x, ...) m(d, x) PF_PP_FE_382(m, d, __VA_ARGS__)
#define PF_PP_FE_384(m, d, x, ...) m(d, x) PF_PP_FE_383(m, d, __VA_ARGS__)
#define PF_PP_FE_385(m, d, x, ...) m(d, x) PF_PP_FE_384(m, d, __VA_ARGS__)
#define PF_PP_FE_386(m, d, x, ...) m(d, x) PF_PP_FE_385(m, d, __VA_ARGS__)
#define PF_PP_FE_387(m, d, x, ...) m(d, x) PF_PP_FE_386(m, d, __VA_ARGS__)
#define PF_PP_FE_388(m, d, x, ...) m(d, x) PF_PP_FE_387(m, d, __VA_ARGS__)
#define PF_PP_FE_389(m, d, x, ...) m(d, x) PF_PP_FE_388(m, d, __VA_ARGS__)
#define PF_PP_FE_390(m, d, x, ...) m(d, x) PF_PP_FE_389(m, d, __VA_ARGS__)
#define PF_PP_FE_391(m, d, x, ...) m(d, x) PF_PP_FE_390(m, d, __VA_ARGS__)
#define PF_PP_FE_392(m, d, x, ...) m(d, x) PF_PP_FE_391(m, d, __VA_ARGS__)
#define PF_PP_FE_393(m, d, x, ...) m(d, x) PF_PP_FE_392(m, d, __VA_ARGS__)
#define PF_PP_FE_394(m, d, x, ...) m(d, x) PF_PP_FE_393(m, d, __VA_ARGS__)
#define PF_PP_FE_395(m, d, x, ...) m(d, x) PF_PP_FE_394(m, d, __VA_ARGS__)
#define PF_PP_FE_396(m, d, x, ...) m(d, x) PF_PP_FE_395(m, d, __VA_ARGS__)
#define PF_PP_FE_397(m, d, x, ...) m(d, x) PF_PP_FE_396(m, d, __VA_ARGS__)
#define PF_PP_FE_398(m, d, x, ...) m(d, x) PF_PP_FE_397(m, d, __VA_ARGS__)
#define PF_PP_FE_399(m, d, x, ...) m(d, x) PF_PP_FE_398(m, d, __VA_ARGS__)
#define PF_PP_FE_400(m, d, x, ...) m(d, x) PF_PP_FE_399(m, d, __VA_ARGS__)
#define PF_PP_FE_401(m, d, x, ...) m(d, x) PF_PP_FE_400(m, d, __VA_ARGS__)
#define PF_PP_FE_402(m, d, x, ...) m(d, x) PF_PP_FE_401(m, d, __VA_ARGS__)
#define PF_PP_FE_403(m, d, x, ...) m(d, x) PF_PP_FE_402(m, d, __VA_ARGS__)
#define PF_PP_FE_404(m, d, x, ...) m(d, x) PF_PP_FE_403(m, d, __VA_ARGS__)
#define PF_PP_FE_405(m, d, x, ...) m(d, x) PF_PP_FE_404(m, d, __VA_ARGS__)
#define PF_PP_FE_406(m, d, x, ...) m(d, x) PF_PP_FE_405(m, d, __VA_ARGS__)
#define PF_PP_FE_407(m, d, x, ...) m(d, x) PF_PP_FE_406(m, d, __VA_ARGS__)
#define PF_PP_FE_408(m, d, x, ...) m(d, x) PF_PP_FE_407(m, d, __VA_ARGS__)
#define PF_PP_FE_409(m, d, x, ...) m(d, x) PF_PP_FE_408(m, d, __VA_ARGS__)
#define PF_PP_FE_410(m, d, x, ...) m(d, x) PF_PP_FE_409(m, d, __VA_ARGS__)
#define PF_PP_FE_411(m, d, x, ...) m(d, x) PF_PP_FE_410(m, d, __VA_ARGS__)
#define PF_PP_FE_412(m, d, x, ...) m(d, x) PF_PP_FE_411(m, d, __VA_ARGS__)
#define PF_PP_FE_413(m, d, x, ...) m(d, x) PF_PP_FE_412(m, d, __VA_ARGS__)
#define PF_PP_FE_414(m, d, x, ...) m(d, x) PF_PP_FE_413(m, d, __VA_ARGS__)
#define PF_PP_FE_415(m, d, x, ...) m(d, x) PF_PP_FE_414(m, d, __VA_ARGS__)
#define PF_PP_FE_416(m, d, x, ...) m(d, x) PF_PP_FE_415(m, d, __VA_ARGS__)
#define PF_PP_FE_417(m, d, x, ...) m(d, x) PF_PP_FE_416(m, d, __VA_ARGS__)
#define PF_PP_FE_418(m, d, x, ...) m(d, x) PF_PP_FE_417(m, d, __VA_ARGS__)
#define PF_PP_FE_419(m, d, x, ...) m(d, x) PF_PP_FE_418(m, d, __VA_ARGS__)
#define PF_PP_FE_420(m, d, x, ...) m(d, x) PF_PP_FE_419(m, d, __VA_ARGS__)
#define PF_PP_FE_421(m, d, x, ...) m(d, x) PF_PP_FE_420(m, d, __VA_ARGS__)
#define PF_PP_FE_422(m, d, x, ...) m(d, x) PF_PP_FE_421(m, d, __VA_ARGS__)
#define PF_PP_FE_423(m, d, x, ...) m(d, x) PF_PP_FE_422(m, d, __VA_ARGS__)
#define PF_PP_FE_424(m, d, x, ...) m(d, x) PF_PP_FE_423(m, d, __VA_ARGS__)
#define PF_PP_FE_425(m, d, x, ...) m(d, x) PF_PP_FE_424(m, d, __VA_ARGS__)
#define PF_PP_FE_426(m, d, x, ...) m(d, x) PF_PP_FE_425(m, d, __VA_ARGS__)
#define PF_PP_FE_427(m, d, x, ...) m(d, x) PF_PP_FE_426(m, d, __VA_ARGS__)
#define PF_PP_FE_428(m, d, x, ...) m(d, x) PF_PP_FE_427(m, d, __VA_ARGS__)
#define PF_PP_FE_429(m, d, x, ...) m(d, x) PF_PP_FE_428(m, d, __VA_ARGS__)
#define PF_PP_FE_430(m, d, x, ...) m(d, x) PF_PP_FE_429(m, d, __VA_ARGS__)
#define PF_PP_FE_431(m, d, x, ...) m(d, x) PF_PP_FE_430(m, d, __VA_ARGS__)
#define PF_PP_FE_432(m, d, x, ...) m(d, x) PF_PP_FE_431(m, d, __VA_ARGS__)
#define PF_PP_FE_433(m, d, x, ...) m(d, x) PF_PP_FE_432(m, d, __VA_ARGS__)
#define PF_PP_FE_434(m, d, x, ...) m(d, x) PF_PP_FE_433(m, d, __VA_ARGS__)
#define PF_PP_FE_435(m, d, x, ...) m(d, x) PF_PP_FE_434(m, d, __VA_ARGS__)
#define PF_PP_FE_436(m, d, x, ...) m(d, x) PF_PP_FE_435(m, d, __VA_ARGS__)
#define PF_PP_FE_437(m, d, x, ...) m(d, x) PF_PP_FE_436(m, d, __VA_ARGS__)
#define PF_PP_FE_438(m, d, x, ...) m(d, x) PF_PP_FE_437(m, d, __VA_ARGS__)
#define PF_PP_FE_439(m, d, x, ...) m(d, x) PF_PP_FE_438(m, d, __VA_ARGS__)
#define PF_PP_FE_440(m, d, x, ...) m(d, x) PF_PP_FE_439(m, d, __VA_ARGS__)
#define PF_PP_FE_441(m, d, x, ...) m(d, x) PF_PP_FE_440(m, d, __VA_ARGS__)
#define PF_PP_FE_442(m, d, x, ...) m(d, x) PF_PP_FE_441(m, d, __VA_ARGS__)
#define PF_PP_FE_443(m, d, x, ...) m(d, x) PF_PP_FE_442(m, d, __VA_ARGS__)
#define PF_PP_FE_444(m, d, x, ...) m(d, x) PF_PP_FE_443(m, d, __VA_ARGS__)
#define PF_PP_FE_445(m, d, x, ...) m(d, x) PF_PP_FE_444(m, d, __VA_ARGS__)
#define PF_PP_FE_446(m, d, x, ...) m(d, x) PF_PP_FE_445(m, d, __VA_ARGS__)
#define PF_PP_FE_447(m, d, x, ...) m(d, x) PF_PP_FE_446(m, d, __VA_ARGS__)
#define PF_PP_FE_448(m, d, x, ...) m(d, x) PF_PP_FE_447(m, d, __VA_ARGS__)
#define PF_PP_FE_449(m, d, x, ...) m(d, x) PF_PP_FE_448(m, d, __VA_ARGS__)
#define PF_PP_FE_450(m, d, x, ...) m(d, x) PF_PP_FE_449(m, d, __VA_ARGS__)
#define PF_PP_FE_451(m, d, x, ...) m(d, x) PF_PP_FE_450(m, d, __VA_ARGS__)
#define PF_PP_FE_452(m, d, x, ...) m(d, x) PF_PP_FE_451(m, d, __VA_ARGS__)
#define PF_PP_FE_453(m, d, x, ...) m(d, x) PF_PP_FE_452(m, d, __VA_ARGS__)
#define PF_PP_FE_454(m, d, x, ...) m(d, x) PF_PP_FE_453(m, d, __VA_ARGS__)
#define PF_PP_FE_455(m, d, x, ...) m(d, x) PF_PP_FE_454(m, d, __VA_ARGS__)
#define PF_PP_FE_456(m, d, x, ...) m(d, x) PF_PP_FE_455(m, d, __VA_ARGS__)
#define PF_PP_FE_457(m, d, x, ...) m(d, x) PF_PP_FE_456(m, d, __VA_ARGS__)
#define PF_PP_FE_458(m, d, x, ...) m(d, x) PF_PP_FE_457(m, d, __VA_ARGS__)
#define PF_PP_FE_459(m, d, x, ...) m(d, x) PF_PP_FE_458(m, d, __VA_ARGS__)
#define PF_PP_FE_460(m, d, x, ...) m(d, x) PF_PP_FE_459(m, d, __VA_ARGS__)
#define PF_PP_FE_461(m, d, x, ...) m(d, x) PF_PP_FE_460(m, d, __VA_ARGS__)
#define PF_PP_FE_462(m, d, x, ...) m(d, x) PF_PP_FE_461(m, d, __VA_ARGS__)
#define PF_PP_FE_463(m, d, x, ...) m(d, x) PF_PP_FE_462(m, d, __VA_ARGS__)
#define PF_PP_FE_464(m, d, x, ...) m(d, x) PF_PP_FE_463(m, d, __VA_ARGS__)
#define PF_PP_FE_465(m, d, x, ...) m(d, x) PF_PP_FE_464(m, d, __VA_ARGS__)
#define PF_PP_FE_466(m, d, x, ...) m(d, x) PF_PP_FE_465(m, d, __VA_ARGS__)
#define PF_PP_FE_467(m, d, x, ...) m(d, x) PF_PP_FE_466(m, d, __VA_ARGS__)
#define PF_PP_FE_468(m, d, x, ...) m(d, x) PF_PP_FE_467(m, d, __VA_ARGS__)
#define PF_PP_FE_469(m, d, x, ...) m(d, x) PF_PP_FE_468(m, d, __VA_ARGS__)
#define PF_PP_FE_470(m, d, x, ...) m(d, x) PF_PP_FE_469(m, d, __VA_ARGS__)
#define PF_PP_FE_471(m, d, x, ...) m(d, x) PF_PP_FE_470(m, d, __VA_ARGS__)
#define PF_PP_FE_472(m, d, x, ...) m(d, x) PF_PP_FE_471(m, d, __VA_ARGS__)
#define PF_PP_FE_473(m, d, x, ...) m(d, x) PF_PP_FE_472(m, d, __VA_ARGS__)
#define PF_PP_FE_474(m, d, x, ...) m(d, x) PF_PP_FE_473(m, d, __VA_ARGS__)
#define PF_PP_FE_475(m, d, x, ...) m(d, x) PF_PP_FE_474(m, d, __VA_ARGS__)
#define PF_PP_FE_476(m, d, x, ...) m(d, x) PF_PP_FE_475(m, d, __VA_ARGS__)
#define PF_PP_FE_477(m, d, x, ...) m(d, x) PF_PP_FE_476(m, d, __VA_ARGS__)
#define PF_PP_FE_478(m, d, x, ...) m(d, x) PF_PP_FE_477(m, d, __VA_ARGS__)
#define PF_PP_FE_479(m, d, x, ...) m(d, x) PF_PP_FE_478(m, d, __VA_ARGS__)
#define PF_PP_FE_480(m, d, x, ...) m(d, x) PF_PP_FE_479(m, d, __VA_ARGS__)
#define PF_PP_FE_481(m, d, x, ...) m(d, x) PF_PP_FE_480(m, d, __VA_ARGS__)
#define PF_PP_FE_482(m, d, x, ...) m(d, x) PF_PP_FE_481(m, d, __VA_ARGS__)
#define PF_PP_FE_483(m, d, x, ...) m(d, x) PF_PP_FE_482(m, d, __VA_ARGS__)
#define PF_PP_FE_484(m, d, x, ...) m(d, x) PF_PP_FE_483(m, d, __VA_ARGS__)
#define PF_PP_FE_485(m, d, x, ...) m(d, x) PF_PP_FE_484(m, d, __VA_ARGS__)
#define PF_PP_FE_486(m, d, x, ...) m(d, x) PF_PP_FE_485(m, d, __VA_ARGS__)
#define PF_PP_FE_487(m, d, x, ...) m(d, x) PF_PP_FE_486(m, d, __VA_ARGS__)
#define PF_PP_FE_488(m, d, x, ...) m(d, x) PF_PP_FE_487(m, d, __VA_ARGS__)
#define PF_PP_FE_489(m, d, x, ...) m(d, x) PF_PP_FE_488(m, d, __VA_ARGS__)
#define PF_PP_FE_490(m, d, x, ...) m(d, x) PF_PP_FE_489(m, d, __VA_ARGS__)
#define PF_PP_FE_491(m, d, x, ...) m(d, x) PF_PP_FE_490(m, d, __VA_ARGS__)
#define PF_PP_FE_492(m, d, x, ...) m(d, x) PF_PP_FE_491(m, d, __VA_ARGS__)
#define PF_PP_FE_493(m, d, x, ...) m(d, x) PF_PP_FE_492(m, d, __VA_ARGS__)
#define PF_PP_FE_494(m, d, x, ...) m(d, x) PF_PP_FE_493(m, d, __VA_ARGS__)
#define PF_PP_FE_495(m, d, x, ...) m(d, x) PF_PP_FE_494(m, d, __VA_ARGS__)
#define PF_PP_FE_496(m, d, x, ...) m(d, x) PF_PP_FE_495(m, d, __VA_ARGS__)
#define PF_PP_FE_497(m, d, x, ...) m(d, x) PF_PP_FE_496(m, d, __VA_ARGS__)
#define PF_PP_FE_498(m, d, x, ...) m(d, x) PF_PP_FE_497(m, d, __VA_ARGS__)
#define PF_PP_FE_499(m, d, x, ...) m(d, x) PF_PP_FE_498(m, d, __VA_ARGS__)
#define PF_PP_FE_500(m, d, x, ...) m(d, x) PF_PP_FE_499(m, d, __VA_ARGS__)
#define PF_PP_FE_501(m, d, x, ...) m(d, x) PF_PP_FE_500(m, d, __VA_ARGS__)
#define PF_PP_FE_502(m, d, x, ...) m(d, x) PF_PP_FE_501(m, d, __VA_ARGS__)
#define PF_PP_FE_503(m, d, x, ...) m(d, x) PF_PP_FE_502(m, d, __VA_ARGS__)
#define PF_PP_FE_504(m, d, x, ...) m(d, x) PF_PP_FE_503(m, d, __VA_ARGS__)
#define PF_PP_FE_505(m, d, x, ...) m(d, x) PF_PP_FE_504(m, d, __VA_ARGS__)
#define PF_PP_FE_506(m, d, x, ...) m(d, x) PF_PP_FE_505(m, d, __VA_ARGS__)
#define PF_PP_FE_507(m, d, x, ...) m(d, x) PF_PP_FE_506(m, d, __VA_ARGS__)
#define PF_PP_FE_508(m, d, x, ...) m(d, x) PF_PP_FE_507(m, d, __VA_ARGS__)
#define PF_PP_FE_509(m, d, x, ...) m(d, x) PF_PP_FE_508(m, d, __VA_ARGS__)
#define PF_PP_FE_510(m, d, x, ...) m(d, x) PF_PP_FE_509(m, d, __VA_ARGS__)
#define PF_PP_FE_511(m, d, x, ...) m(d, x) PF_PP_FE_510(m, d, __VA_ARGS__)
#define PF_PP_FE_512(m, d, x, ...) m(d, x) PF_PP_FE_511(m, d, __VA_ARGS__)
#define PF_PP_FE_513(m, d, x, ...) m(d, x) PF_PP_FE_512(m, d, __VA_ARGS__)
#define PF_PP_FE_514(m, d, x, ...) m(d, x) PF_PP_FE_513(m, d, __VA_ARGS__)
#define PF_PP_FE_515(m, d, x, ...) m(d, x) PF_PP_FE_514(m, d, __VA_ARGS__)
#define PF_PP_FE_516(m, d, x, ...) m(d, x) PF_PP_FE_515(m, d, __VA_ARGS__)
#define PF_PP_FE_517(m, d, x, ...) m(d, x) PF_PP_FE_516(m, d, __VA_ARGS__)
#define PF_PP_FE_518(m, d, x, ...) m(d, x) PF_PP_FE_517(m, d, __VA_ARGS__)
#define PF_PP_FE_519(m, d, x, ...) m(d, x) PF_PP_FE_518(m, d, __VA_ARGS__)
#define PF_PP_FE_520(m, d, x, ...) m(d, x) PF_PP_FE_519(m, d, __VA_ARGS__)
#define PF_PP_FE_521(m, d, x, ...) m(d, x) PF_PP_FE_520(m, d, __VA_ARGS__)
#define PF_PP_FE_522(m, d, x, ...) m(d, x) PF_PP_FE_521(m, d, __VA_ARGS__)
#define PF_PP_FE_523(m, d, x, ...) m(d, x) PF_PP_FE_522(m, d, __VA_ARGS__)
#define PF_PP_FE_524(m, d, x, ...) m(d, x) PF_PP_FE_523(m, d, __VA_ARGS__)
#define PF_PP_FE_525(m, d, x, ...) m(d, x) PF_PP_FE_524(m, d, __VA_ARGS__)
#define PF_PP_FE_526(m, d, x, ...) m(d, x) PF_PP_FE_525(m, d, __VA_ARGS__)
#define PF_PP_FE_527(m, d, x, ...) m(d, x) PF_PP_FE_526(m, d, __VA_ARGS__)
#define PF_PP_FE_528(m, d, x, ...) m(d, x) PF_PP_FE_527(m, d, __VA_ARGS__)
#define PF_PP_FE_529(m, d, x, ...) m(d, x) PF_PP_FE_528(m, d, __VA_ARGS__)
#define PF_PP_FE_530(m, d, x, ...) m(d, x) PF_PP_FE_529(m, d, __VA_ARGS__)
#define PF_PP_FE_531(m, d, x, ...) m(d, x) PF_PP_FE_530(m, d, __VA_ARGS__)
#define PF_PP_FE_532(m, d, x, ...) m(d, x) PF_PP_FE_531(m, d, __VA_ARGS__)
#define PF_PP_FE_533(m, d, x, ...) m(d, x) PF_PP_FE_532(m, d, __VA_ARGS__)
#define PF_PP_FE_534(m, d, x, ...) m(d, x) PF_PP_FE_533(m, d, __VA_ARGS__)
#define PF_PP_FE_535(m, d, x, ...) m(d, x) PF_PP_FE_534(m, d, __VA_ARGS__)
#define PF_PP_FE_536(m, d, x, ...) m(d, x) PF_PP_FE_535(m, d, __VA_ARGS__)
#define PF_PP_FE_537(m, d, x, ...) m(d, x) PF_PP_FE_536(m, d, __VA_ARGS__)
#define PF_PP_FE_538(m, d, x, ...) m(d, x) PF_PP_FE_537(m, d, __VA_ARGS__)
#define PF_PP_FE_539(m, d, x, ...) m(d, x) PF_PP_FE_538(m, d, __VA_ARGS__)
#define PF_PP_FE_540(m, d, x, ...) m(d, x) PF_PP_FE_539(m, d, __VA_ARGS__)
#define PF_PP_FE_541(m, d, x, ...) m(d, x) PF_PP_FE_540(m, d, __VA_ARGS__)
#define PF_PP_FE_542(m, d, x, ...) m(d, x) PF_PP_FE_541(m, d, __VA_ARGS__)
#define PF_PP_FE_543(m, d, x, ...) m(d, x) PF_PP_FE_542(m, d, __VA_ARGS__)
#define PF_PP_FE_544(m, d, x, ...) m(d, x) PF_PP_FE_543(m, d, __VA_ARGS__)
#define PF_PP_FE_545(m, d, x, ...) m(d, x) PF_PP_FE_544(m, d, __VA_ARGS__)
#define PF_PP_FE_546(m, d, x, ...) m(d, x) PF_PP_FE_545(m, d, __VA_ARGS__)
#define PF_PP_FE_547(m, d, x, ...) m(d, x) PF_PP_FE_546(m, d, __VA_ARGS__)
#define PF_PP_FE_548(m, d, x, ...) m(d, x) PF_PP_FE_547(m, d, __VA_ARGS__)
#define PF_PP_FE_549(m, d, x, ...) m(d, x) PF_PP_FE_548(m, d, __VA_ARGS__)
#define PF_PP_FE_550(m, d, x, ...) m(d, x) PF_PP_FE_549(m, d, __VA_ARGS__)
#define PF_PP_FE_551(m, d, x, ...) m(d, x) PF_PP_FE_550(m, d, __VA_ARGS__)
#define PF_PP_FE_552(m, d, x, ...) m(d, x) PF_PP_FE_551(m, d, __VA_ARGS__)
#define PF_PP_FE_553(m, d, x, ...) m(d, x) PF_PP_FE_552(m, d, __VA_ARGS__)
#define PF_PP_FE_554(m, d, x, ...) m(d, x) PF_PP_FE_553(m, d, __VA_ARGS__)
#define PF_PP_FE_555(m, d, x, ...) m(d, x) PF_PP_FE_554(m, d, __VA_ARGS__)
#define PF_PP_FE_556(m, d, x, ...) m(d, x) PF_PP_FE_555(m, d, __VA_ARGS__)
#define PF_PP_FE_557(m, d, x, ...) m(d, x) PF_PP_FE_556(m, d, __VA_ARGS__)
#define PF_PP_FE_558(m, d, x, ...) m(d, x) PF_PP_FE_557(m, d, __VA_ARGS__)
#define PF_PP_FE_559(m, d, x, ...) m(d, x) PF_PP_FE_558(m, d, __VA_ARGS__)
#define PF_PP_FE_560(m, d, x, ...) m(d, x) PF_PP_FE_559(m, d, __VA_ARGS__)
#define PF_PP_FE_561(m, d, x, ...) m(d, x) PF_PP_FE_560(m, d, __VA_ARGS__)
#define PF_PP_FE_562(m, d, x, ...) m(d, x) PF_PP_FE_561(m, d, __VA_ARGS__)
#define PF_PP_FE_563(m, d, x, ...) m(d, x) PF_PP_FE_562(m, d, __VA_ARGS__)
#define PF_PP_FE_564(m, d, x, ...) m(d, x) PF_PP_FE_563(m, d, __VA_ARGS__)
#define PF_PP_FE_565(m, d, x, ...) m(d, x) PF_PP_FE_564(m, d, __VA_ARGS__)
#define PF_PP_FE_566(m, d, x, ...) m(d, x) PF_PP_FE_565(m, d, __VA_ARGS__)
#define PF_PP_FE_567(m, d, x, ...) m(d, x) PF_PP_FE_566(m, d, __VA_ARGS__)
#define PF_PP_FE_568(m, d, x, ...) m(d, x) PF_PP_FE_567(m, d, __VA_ARGS__)
#define PF_PP_FE_569(m, d, x, ...) m(d, x) PF_PP_FE_568(m, d, __VA_ARGS__)
#define PF_PP_FE_570(m, d, x, ...) m(d, x) PF_PP_FE_569(m, d, __VA_ARGS__)
#define PF_PP_FE_571(m, d, x, ...) m(d, x) PF_PP_FE_570(m, d, __VA_ARGS__)
#define PF_PP_FE_572(m, d, x, ...) m(d, x) PF_PP_FE_571(m, d, __VA_ARGS__)
#define PF_PP_FE_573(m, d, x, ...) m(d, x) PF_PP_FE_572(m, d, __VA_ARGS__)
#define PF_PP_FE_574(m, d, x, ...) m(d, x) PF_PP_FE_573(m, d, __VA_ARGS__)
#define PF_PP_FE_575(m, d, x, ...) m(d, x) PF_PP_FE_574(m, d, __VA_ARGS__)
#define PF_PP_FE_576(m, d, x, ...) m(d, x) PF_PP_FE_575(m, d, __VA_ARGS__)
#define PF_PP_FE_577(m, d, x, ...) m(d, x) PF_PP_FE_576(m, d, __VA_ARGS__)
#define PF_PP_FE_578(m, d, x, ...) m(d, x) PF_PP_FE_577(m, d, __VA_ARGS__)
#define PF_PP_FE_579(m, d, x, ...) m(d, x) PF_PP_FE_578(m, d, __VA_ARGS__)
#define PF_PP_FE_580(m, d, x, ...) m(d, x) PF_PP_FE_579(m, d, __VA_ARGS__)
#define PF_PP_FE_581(m, d, x, ...) m(d, x) PF_PP_FE_580(m, d, __VA_ARGS__)
#define PF_PP_FE_582(m, d, x, ...) m(d, x) PF_PP_FE_581(m, d, __VA_ARGS__)
#define PF_PP_FE_583(m, d, x, ...) m(d, x) PF_PP_FE_582(m, d, __VA_ARGS__)
#define PF_PP_FE_584(m, d, x, ...) m(d, x) PF_PP_FE_583(m, d, __VA_ARGS__)
#define PF_PP_FE_585(m, d, x, ...) m(d, x) PF_PP_FE_584(m, d, __VA_ARGS__)
#define PF_PP_FE_586(m, d, x, ...) m(d, x) PF_PP_FE_585(m, d, __VA_ARGS__)
#define PF_PP_FE_587(m, d, x, ...) m(d, x) PF_PP_FE_586(m, d, __VA_ARGS__)
#define PF_PP_FE_588(m, d, x, ...) m(d, x) PF_PP_FE_587(m, d, __VA_ARGS__)
#define PF_PP_FE_589(m, d, x, ...) m(d, x) PF_PP_FE_588(m, d, __VA_ARGS__)
#define PF_PP_FE_590(m, d, x, ...) m(d, x) PF_PP_FE_589(m, d, __VA_ARGS__)
#define PF_PP_FE_591(m, d, x, ...) m(d, x) PF_PP_FE_590(m, d, __VA_ARGS__)
#define PF_PP_FE_592(m, d, x, ...) m(d, x) PF_PP_FE_591(m, d, __VA_ARGS__)
#define PF_PP_FE_593(m, d, x, ...) m(d, x) PF_PP_FE_592(m, d, __VA_ARGS__)
#define PF_PP_FE_594(m, d, x, ...) m(d, x) PF_PP_FE_593(m, d, __VA_ARGS__)
#define PF_PP_FE_595(m, d, x, ...) m(d, x) PF_PP_FE_594(m, d, __VA_ARGS__)
#define PF_PP_FE_596(m, d, x, ...) m(d, x) PF_PP_FE_595(m, d, __VA_ARGS__)
#define PF_PP_FE_597(m, d, x, ...) m(d, x) PF_PP_FE_596(m, d, __VA_ARGS__)
#define PF_PP_FE_598(m, d, x, ...) m(d, x) PF_PP_FE_597(m, d, __VA_ARGS__)
#define PF_PP_FE_599(m, d, x, ...) m(d, x) PF_PP_FE_598(m, d, __VA_ARGS__)
#define PF_PP_FE_600(m, d, x, ...) m(d, x) PF_PP_FE_599(m, d, __VA_ARGS__)
#define PF_PP_FE_601(m, d, x, ...) m(d, x) PF_PP_FE_600(m, d, __VA_ARGS__)
#define PF_PP_FE_602(m, d, x, ...) m(d, x) PF_PP_FE_601(m, d, __VA_ARGS__)
#define PF_PP_FE_603(m, d, x, ...) m(d, x) PF_PP_FE_602(m, d, __VA_ARGS__)
#define PF_PP_FE_604(m, d, x, ...) m(d, x) PF_PP_FE_603(m, d, __VA_ARGS__)
#define PF_PP_FE_605(m, d, x, ...) m(d, x) PF_PP_FE_604(m, d, __VA_ARGS__)
#define PF_PP_FE_606(m, d, x, ...) m(d, x) PF_PP_FE_605(m, d, __VA_ARGS__)
#define PF_PP_FE_607(m, d, x, ...) m(d, x) PF_PP_FE_606(m, d, __VA_ARGS__)
#define PF_PP_FE_608(m, d, x, ...) m(d, x) PF_PP_FE_607(m, d, __VA_ARGS__)
#define PF_PP_FE_609(m, d, x, ...) m(d, x) PF_PP_FE_608(m, d, __VA_ARGS__)
#define PF_PP_FE_610(m, d, x, ...) m(d, x) PF_PP_FE_609(m, d, __VA_ARGS__)
#define PF_PP_FE_611(m, d, x, ...) m(d, x) PF_PP_FE_610(m, d, __VA_ARGS__)
#define PF_PP_FE_612(m, d, x, ...) m(d, x) PF_PP_FE_611(m, d, __VA_ARGS__)
#define PF_PP_FE_613(m, d, x, ...) m(d, x) PF_PP_FE_612(m, d, __VA_ARGS__)
#define PF_PP_FE_614(m, d, x, ...) m(d, x) PF_PP_FE_613(m, d, __VA_ARGS__)
#define PF_PP_FE_615(m, d, x, ...) m(d, x) PF_PP_FE_614(m, d, __VA_ARGS__)
#define PF_PP_FE_616(m, d, x, ...) m(d, x) PF_PP_FE_615(m, d, __VA_ARGS__)
#define PF_PP_FE_617(m, d, x, ...) m(d, x) PF_PP_FE_616(m, d, __VA_ARGS__)
#define PF_PP_FE_618(m, d, x, ...) m(d, x) PF_PP_FE_617(m, d, __VA_ARGS__)
#define PF_PP_FE_619(m, d, x, ...) m(d, x) PF_PP_FE_618(m, d, __VA_ARGS__)
#define PF_PP_FE_620(m, d, x, ...) m(d, x) PF_PP_FE_619(m, d, __VA_ARGS__)
#define PF_PP_FE_621(m, d, x, ...) m(d, x) PF_PP_FE_620(m, d, __VA_ARGS__)
#define PF_PP_FE_622(m, d, x, ...) m(d, x) PF_PP_FE_621(m, d, __VA_ARGS__)
#define PF_PP_FE_623(m, d, x, ...) m(d, x) PF_PP_FE_622(m, d, __VA_ARGS__)
#define PF_PP_FE_624(m, d, x, ...) m(d, x) PF_PP_FE_623(m, d, __VA_ARGS__)
#define PF_PP_FE_625(m, d, x, ...) m(d, x) PF_PP_FE_624(m, d, __VA_ARGS__)
#define PF_PP_FE_626(m, d, x, ...) m(d, x) PF_PP_FE_625(m, d, __VA_ARGS__)
#define PF_PP_FE_627(m, d, x, ...) m(d, x) PF_PP_FE_626(m, d, __VA_ARGS__)
#define PF_PP_FE_628(m, d, x, ...) m(d, x) PF_PP_FE_627(m, d, __VA_ARGS__)
#define PF_PP_FE_629(m, d, x, ...) m(d, x) PF_PP_FE_628(m, d, __VA_ARGS__)
#define PF_PP_FE_630(m, d, x, ...) m(d, x) PF_PP_FE_629(m, d, __VA_ARGS__)
#define PF_PP_FE_631(m, d, x, ...) m(d, x) PF_PP_FE_630(m, d, __VA_ARGS__)
#define PF_PP_FE_632(m, d, x, ...) m(d, x) PF_PP_FE_631(m, d, __VA_ARGS__)
#define PF_PP_FE_633(m, d, x, ...) m(d, x) PF_PP_FE_632(m, d, __VA_ARGS__)
#define PF_PP_FE_634(m, d, x, ...) m(d, x) PF_PP_FE_633(m, d, __VA_ARGS__)
#define PF_PP_FE_635(m, d, x, ...) m(d, x) PF_PP_FE_634(m, d, __VA_ARGS__)
#define PF_PP_FE_636(m, d, x, ...) m(d, x) PF_PP_FE_635(m, d, __VA_ARGS__)
#define PF_PP_FE_637(m, d, x, ...) m(d, x) PF_PP_FE_636(m, d, __VA_ARGS__)
#define PF_PP_FE_638(m, d, x, ...) m(d, x) PF_PP_FE_637(m, d, __VA_ARGS__)
#define PF_PP_FE_639(m, d, x, ...) m(d, x) PF_PP_FE_638(m, d, __VA_ARGS__)
#define PF_PP_FE_640(m, d, x, ...) m(d, x) PF_PP_FE_639(m, d, __VA_ARGS__)
#define PF_PP_FE_641(m, d, x, ...) m(d, x) PF_PP_FE_640(m, d, __VA_ARGS__)
#define PF_PP_FE_642(m, d, x, ...) m(d, x) PF_PP_FE_641(m, d, __VA_ARGS__)
#define PF_PP_FE_643(m, d, x, ...) m(d, x) PF_PP_FE_642(m, d, __VA_ARGS__)
#define PF_PP_FE_644(m, d, x, ...) m(d, x) PF_PP_FE_643(m, d, __VA_ARGS__)
#define PF_PP_FE_645(m, d, x, ...) m(d, x) PF_PP_FE_644(m, d, __VA_ARGS__)
#define PF_PP_FE_646(m, d, x, ...) m(d, x) PF_PP_FE_645(m, d, __VA_ARGS__)
#define PF_PP_FE_647(m, d, x, ...) m(d, x) PF_PP_FE_646(m, d, __VA_ARGS__)
#define PF_PP_FE_648(m, d, x, ...) m(d, x) PF_PP_FE_647(m, d, __VA_ARGS__)
#define PF_PP_FE_649(m, d, x, ...) m(d, x) PF_PP_FE_648(m, d, __VA_ARGS__)
#define PF_PP_FE_650(m, d, x, ...) m(d, x) PF_PP_FE_649(m, d, __VA_ARGS__)
#define PF_PP_FE_651(m, d, x, ...) m(d, x) PF_PP_FE_650(m, d, __VA_ARGS__)
#define PF_PP_FE_652(m, d, x, ...) m(d, x) PF_PP_FE_651(m, d, __VA_ARGS__)
#define PF_PP_FE_653(m, d, x, ...) m(d, x) PF_PP_FE_652(m, d, __VA_ARGS__)
#define PF_PP_FE_654(m, d, x, ...) m(d, x) PF_PP_FE_653(m, d, __VA_ARGS__)
#define PF_PP_FE_655(m, d, x, ...) m(d, x) PF_PP_FE_654(m, d, __VA_ARGS__)
#define PF_PP_FE_656(m, d, x, ...) m(d, x) PF_PP_FE_655(m, d, __VA_ARGS__)
#define PF_PP_FE_657(m, d, x, ...) m(d, x) PF_PP_FE_656(m, d, __VA_ARGS__)
#define PF_PP_FE_658(m, d, x, ...) m(d, x) PF_PP_FE_657(m, d, __VA_ARGS__)
#define PF_PP_FE_659(m, d, x, ...) m(d, x) PF_PP_FE_658(m, d, __VA_ARGS__)
#define PF_PP_FE_660(m, d, x, ...) m(d, x) PF_PP_FE_659(m, d, __VA_ARGS__)
#define PF_PP_FE_661(m, d, x, ...) m(d, x) PF_PP_FE_660(m, d, __VA_ARGS__)
#define PF_PP_FE_662(m, d, x, ...) m(d, x) PF_PP_FE_661(m, d, __VA_ARGS__)
#define PF_PP_FE_663(m, d, x, ...) m(d, x) PF_PP_FE_662(m, d, __VA_ARGS__)
#define PF_PP_FE_664(m, d, x, ...) m(d, x) PF_PP_FE_663(m, d, __VA_ARGS__)
#define PF_PP_FE_665(m, d, x, ...) m(d, x) PF_PP_FE_664(m, d, __VA_ARGS__)
#define PF_PP_FE_666(m, d, x, ...) m(d, x) PF_PP_FE_665(m, d, __VA_ARGS__)
#define PF_PP_FE_667(m, d, x, ...) m(d, x) PF_PP_FE_666(m, d, __VA_ARGS__)
#define PF_PP_FE_668(m, d, x, ...) m(d, x) PF_PP_FE_667(m, d, __VA_ARGS__)
#define PF_PP_FE_669(m, d, x, ...) m(d, x) PF_PP_FE_668(m, d, __VA_ARGS__)
#define PF_PP_FE_670(m, d, x, ...) m(d, x) PF_PP_FE_669(m, d, __VA_ARGS__)
#define PF_PP_FE_671(m, d, x, ...) m(d, x) PF_PP_FE_670(m, d, __VA_ARGS__)
#define PF_PP_FE_672(m, d, x, ...) m(d, x) PF_PP_FE_671(m, d, __VA_ARGS__)
#define PF_PP_FE_673(m, d, x, ...) m(d, x) PF_PP_FE_672(m, d, __VA_ARGS__)
#define PF_PP_FE_674(m, d, x, ...) m(d, x) PF_PP_FE_673(m, d, __VA_ARGS__)
#define PF_PP_FE_675(m, d, x, ...) m(d, x) PF_PP_FE_674(m, d, __VA_ARGS__)
#define PF_PP_FE_676(m, d, x, ...) m(d, x) PF_PP_FE_675(m, d, __VA_ARGS__)
#define PF_PP_FE_677(m, d, x, ...) m(d, x) PF_PP_FE_676(m, d, __VA_ARGS__)
#define PF_PP_FE_678(m, d, x, ...) m(d, x) PF_PP_FE_677(m, d, __VA_ARGS__)
#define PF_PP_FE_679(m, d, x, ...) m(d, x) PF_PP_FE_678(m, d, __VA_ARGS__)
#define PF_PP_FE_680(m, d, x, ...) m(d, x) PF_PP_FE_679(m, d, __VA_ARGS__)
#define PF_PP_FE_681(m, d, x, ...) m(d, x) PF_PP_FE_680(m, d, __VA_ARGS__)
#define PF_PP_FE_682(m, d, x, ...) m(d, x) PF_PP_FE_681(m, d, __VA_ARGS__)
#define PF_PP_FE_683(m, d, x, ...) m(d, x) PF_PP_FE_682(m, d, __VA_ARGS__)
#define PF_PP_FE_684(m, d, x, ...) m(d, x) PF_PP_FE_683(m, d, __VA_ARGS__)
#define PF_PP_FE_685(m, d, x, ...) m(d, x) PF_PP_FE_684(m, d, __VA_ARGS__)
#define PF_PP_FE_686(m, d, x, ...) m(d, x) PF_PP_FE_685(m, d, __VA_ARGS__)
#define PF_PP_FE_687(m, d, x, ...) m(d, x) PF_PP_FE_686(m, d, __VA_ARGS__)
#define PF_PP_FE_688(m, d, x, ...) m(d, x) PF_PP_FE_687(m, d, __VA_ARGS__)
#define PF_PP_FE_689(m, d, x, ...) m(d, x) PF_PP_FE_688(m, d, __VA_ARGS__)
#define PF_PP_FE_690(m, d, x, ...) m(d, x) PF_PP_FE_689(m, d, __VA_ARGS__)
#define PF_PP_FE_691(m, d, x, ...) m(d, x) PF_PP_FE_690(m, d, __VA_ARGS__)
#define PF_PP_FE_692(m, d, x, ...) m(d, x) PF_PP_FE_691(m, d, __VA_ARGS__)
#define PF_PP_FE_693(m, d, x, ...) m(d, x) PF_PP_FE_692(m, d, __VA_ARGS__)
#define PF_PP_FE_694(m, d, x, ...) m(d, x) PF_PP_FE_693(m, d, __VA_ARGS__)
#define PF_PP_FE_695(m, d, x, ...) m(d, x) PF_PP_FE_694(m, d, __VA_ARGS__)
#define PF_PP_FE_696(m, d, x, ...) m(d, x) PF_PP_FE_695(m, d, __VA_ARGS__)
#define PF_PP_FE_697(m, d, x, ...) m(d, x) PF_PP_FE_696(m, d, __VA_ARGS__)
#define PF_PP_FE_698(m, d, x, ...) m(d, x) PF_PP_FE_697(m, d, __VA_ARGS__)
#define PF_PP_FE_699(m, d, x, ...) m(d, x) PF_PP_FE_698(m, d, __VA_ARGS__)
#define PF_PP_FE_700(m, d, x, ...) m(d, x) PF_PP_FE_699(m, d, __VA_ARGS__)
#define PF_PP_FE_701(m, d, x, ...) m(d, x) PF_PP_FE_700(m, d, __VA_ARGS__)
#define PF_PP_FE_702(m, d, x, ...) m(d, x) PF_PP_FE_701(m, d, __VA_ARGS__)
#define PF_PP_FE_703(m, d, x, ...) m(d, x) PF_PP_FE_702(m, d, __VA_ARGS__)
#define PF_PP_FE_704(m, d, x, ...) m(d, x) PF_PP_FE_703(m, d, __VA_ARGS__)
#define PF_PP_FE_705(m, d, x, ...) m(d, x) PF_PP_FE_704(m, d, __VA_ARGS__)
#define PF_PP_FE_706(m, d, x, ...) m(d, x) PF_PP_FE_705(m, d, __VA_ARGS__)
#define PF_PP_FE_707(m, d, x, ...) m(d, x) PF_PP_FE_706(m, d, __VA_ARGS__)
#define PF_PP_FE_708(m, d, x, ...) m(d, x) PF_PP_FE_707(m, d, __VA_ARGS__)
#define PF_PP_FE_709(m, d, x, ...) m(d, x) PF_PP_FE_708(m, d, __VA_ARGS__)
#define PF_PP_FE_710(m, d, x, ...) m(d, x) PF_PP_FE_709(m, d, __VA_ARGS__)
#define PF_PP_FE_711(m, d, x, ...) m(d, x) PF_PP_FE_710(m, d, __VA_ARGS__)
#define PF_PP_FE_712(m, d, x, ...) m(d, x) PF_PP_FE_711(m, d, __VA_ARGS__)
#define PF_PP_FE_713(m, d, x, ...) m(d, x) PF_PP_FE_712(m, d, __VA_ARGS__)
#define PF_PP_FE_714(m, d, x, ...) m(d, x) PF_PP_FE_713(m, d, __VA_ARGS__)
#define PF_PP_FE_715(m, d, x, ...) m(d, x) PF_PP_FE_714(m, d, __VA_ARGS__)
#define PF_PP_FE_716(m, d, x, ...) m(d, x) PF_PP_FE_715(m, d, __VA_ARGS__)
#define PF_PP_FE_717(m, d, x, ...) m(d, x) PF_PP_FE_716(m, d, __VA_ARGS__)
#define PF_PP_FE_718(m, d, x, ...) m(d, x) PF_PP_FE_717(m, d, __VA_ARGS__)
#define PF_PP_FE_719(m, d, x, ...) m(d, x) PF_PP_FE_718(m, d, __VA_ARGS__)
#define PF_PP_FE_720(m, d, x, ...) m(d, x) PF_PP_FE_719(m, d, __VA_ARGS__)
#define PF_PP_FE_721(m, d, x, ...) m(d, x) PF_PP_FE_720(m, d, __VA_ARGS__)
#define PF_PP_FE_722(m, d, x, ...) m(d, x) PF_PP_FE_721(m, d, __VA_ARGS__)
#define PF_PP_FE_723(m, d, x, ...) m(d, x) PF_PP_FE_722(m, d, __VA_ARGS__)
#define PF_PP_FE_724(m, d, x, ...) m(d, x) PF_PP_FE_723(m, d, __VA_ARGS__)
#define PF_PP_FE_725(m, d, x, ...) m(d, x) PF_PP_FE_724(m, d, __VA_ARGS__)
#define PF_PP_FE_726(m, d, x, ...) m(d, x) PF_PP_FE_725(m, d, __VA_ARGS__)
#define PF_PP_FE_727(m, d, x, ...) m(d, x) PF_PP_FE_726(m, d, __VA_ARGS__)
#define PF_PP_FE_728(m, d, x, ...) m(d, x) PF_PP_FE_727(m, d, __VA_ARGS__)
#define PF_PP_FE_729(m, d, x, ...) m(d, x) PF_PP_FE_728(m, d, __VA_ARGS__)
#define PF_PP_FE_730(m, d, x, ...) m(d, x) PF_PP_FE_729(m, d, __VA_ARGS__)
#define PF_PP_FE_731(m, d, x, ...) m(d, x) PF_PP_FE_730(m, d, __VA_ARGS__)
#define PF_PP_FE_732(m, d, x, ...) m(d, x) PF_PP_FE_731(m, d, __VA_ARGS__)
#define PF_PP_FE_733(m, d, x, ...) m(d, x) PF_PP_FE_732(m, d, __VA_ARGS__)
#define PF_PP_FE_734(m, d, x, ...) m(d, x) PF_PP_FE_733(m, d, __VA_ARGS__)
#define PF_PP_FE_735(m, d, x, ...) m(d, x) PF_PP_FE_734(m, d, __VA_ARGS__)
#define PF_PP_FE_736(m, d, x, ...) m(d, x) PF_PP_FE_735(m, d, __VA_ARGS__)
#define PF_PP_FE_737(m, d, x, ...) m(d, x) PF_PP_FE_736(m, d, __VA_ARGS__)
#define PF_PP_FE_738(m, d, x, ...) m(d, x) PF_PP_FE_737(m, d, __VA_ARGS__)
#define PF_PP_FE_739(m, d, x, ...) m(d, x) PF_PP_FE_738(m, d, __VA_ARGS__)
#define PF_PP_FE_740(m, d, x, ...) m(d, x) PF_PP_FE_739(m, d, __VA_ARGS__)
#define PF_PP_FE_741(m, d, x, ...) m(d, x) PF_PP_FE_740(m, d, __VA_ARGS__)
#define PF_PP_FE_742(m, d, x, ...) m(d, x) PF_PP_FE_741(m, d, __VA_ARGS__)
#define PF_PP_FE_743(m, d, x, ...) m(d, x) PF_PP_FE_742(m, d, __VA_ARGS__)
#define PF_PP_FE_744(m, d, x, ...) m(d, x) PF_PP_FE_743(m, d, __VA_ARGS__)
#define PF_PP_FE_745(m, d, x, ...) m(d, x) PF_PP_FE_744(m, d, __VA_ARGS__)
#define PF_PP_FE_746(m, d, x, ...) m(d, x) PF_PP_FE_745(m, d, __VA_ARGS__)
#define PF_PP_FE_747(m, d, x, ...) m(d, x) PF_PP_FE_746(m, d, __VA_ARGS__)
#define PF_PP_FE_748(m, d, x, ...) m(d, x) PF_PP_FE_747(m, d, __VA_ARGS__)
#define PF_PP_FE_749(m, d, x, ...) m(d, x) PF_PP_FE_748(m, d, __VA_ARGS__)
#define PF_PP_FE_750(m, d, x, ...) m(d, x) PF_PP_FE_749(m, d, __VA_ARGS__)
#define PF_PP_FE_751(m, d, x, ...) m(d, x) PF_PP_FE_750(m, d, __VA_ARGS__)
#define PF_PP_FE_752(m, d, x, ...) m(d, x) PF_PP_FE_751(m, d, __VA_ARGS__)
#define PF_PP_FE_753(m, d, x, ...) m(d, x) PF_PP_FE_752(m, d, __VA_ARGS__)
#define PF_PP_FE_754(m, d, x, ...) m(d, x) PF_PP_FE_753(m, d, __VA_ARGS__)
#define PF_PP_FE_755(m, d, x, ...) m(d, x) PF_PP_FE_754(m, d, __VA_ARGS__)
#define PF_PP_FE_756(m, d, x, ...) m(d, x) PF_PP_FE_755(m, d, __VA_ARGS__)
#define PF_PP_FE_757(m, d, x, ...) m(d, x) PF_PP_FE_756(m, d, __VA_ARGS__)
#define PF_PP_FE_758(m, d, x, ...) m(d, x) PF_PP_FE_757(m, d, __VA_ARGS__)
#define PF_PP_FE_759(m, d, x, ...) m(d, x) PF_PP_FE_758(m, d, __VA_ARGS__)
#define PF_PP_FE_760(m, d, x, ...) m(d, x) PF_PP_FE_759(m, d, __VA_ARGS__)
#define PF_PP_FE_761(m, d, x, ...) m(d, x) PF_PP_FE_760(m, d, __VA_ARGS__)
#define PF_PP_FE_762(m, d, x, ...) m(d, x) PF_PP_FE_761(m, d, __VA_ARGS__)
#define PF_PP_FE_763(m, d, x, ...) m(d, x) PF_PP_FE_762(m, d, __VA_ARGS__)
#define PF_PP_FE_764(m, d, x, ...) m(d, x) PF_PP_FE_763(m, d, __VA_ARGS__)
#define PF_PP_FE_765(m, d, x, ...) m(d, x) PF_PP_FE_764(m, d, __VA_ARGS__)
#define PF_PP_FE_766(m, d, x, ...) m(d, x) PF_PP_FE_765(m, d, __VA_ARGS__)
#define PF_PP_FE_767(m, d, x, ...) m(d, x) PF_PP_FE_766(m, d, __VA_ARGS__)
#define PF_PP_FE_768(m, d, x, ...) m(d, x) PF_PP_FE_767(m, d, __VA_ARGS__)
#define PF_PP_FE_769(m, d, x, ...) m(d, x) PF_PP_FE_768(m, d, __VA_ARGS__)
#define PF_PP_FE_770(m, d, x, ...) m(d, x) PF_PP_FE_769(m, d, __VA_ARGS__)
#define PF_PP_FE_771(m, d, x, ...) m(d, x) PF_PP_FE_770(m, d, __VA_ARGS__)
#define PF_PP_FE_772(m, d, x, ...) m(d, x) PF_PP_FE_771(m, d, __VA_ARGS__)
#define PF_PP_FE_773(m, d, x, ...) m(d, x) PF_PP_FE_772(m, d, __VA_ARGS__)
#define PF_PP_FE_774(m, d, x, ...) m(d, x) PF_PP_FE_773(m, d, __VA_ARGS__)
#define PF_PP_FE_775(m, d, x, ...) m(d, x) PF_PP_FE_774(m, d, __VA_ARGS__)
#define PF_PP_FE_776(m, d, x, ...) m(d, x) PF_PP_FE_775(m, d, __VA_ARGS__)
#define PF_PP_FE_777(m, d, x, ...) m(d, x) PF_PP_FE_776(m, d, __VA_ARGS__)
#define PF_PP_FE_778(m, d, x, ...) m(d, x) PF_PP_FE_777(m, d, __VA_ARGS__)
#define PF_PP_FE_779(m, d, x, ...) m(d, x) PF_PP_FE_778(m, d, __VA_ARGS__)
#define PF_PP_FE_780(m, d, x, ...) m(d, x) PF_PP_FE_779(m, d, __VA_ARGS__)
#define PF_PP_FE_781(m, d, x, ...) m(d, x) PF_PP_FE_780(m, d, __VA_ARGS__)
#define PF_PP_FE_782(m, d, x, ...) m(d, x) PF_PP_FE_781(m, d, __VA_ARGS__)
#define PF_PP_FE_783(m, d, x, ...) m(d, x) PF_PP_FE_782(m, d, __VA_ARGS__)
#define PF_PP_FE_784(m, d, x, ...) m(d, x) PF_PP_FE_783(m, d, __VA_ARGS__)
#define PF_PP_FE_785(m, d, x, ...) m(d, x) PF_PP_FE_784(m, d, __VA_ARGS__)
#define PF_PP_FE_786(m, d, x, ...) m(d, x) PF_PP_FE_785(m, d, __VA_ARGS__)
#define PF_PP_FE_787(m, d, x, ...) m(d, x) PF_PP_FE_786(m, d, __VA_ARGS__)
#define PF_PP_FE_788(m, d, x, ...) m(d, x) PF_PP_FE_787(m, d, __VA_ARGS__)
#define PF_PP_FE_789(m, d, x, ...) m(d, x) PF_PP_FE_788(m, d, __VA_ARGS__)
#define PF_PP_FE_790(m, d, x, ...) m(d, x) PF_PP_FE_789(m, d, __VA_ARGS__)
#define PF_PP_FE_791(m, d, x, ...) m(d, x) PF_PP_FE_790(m, d, __VA_ARGS__)
#define PF_PP_FE_792(m, d, x, ...) m(d, x) PF_PP_FE_791(m, d, __VA_ARGS__)
#define PF_PP_FE_793(m, d, x, ...) m(d, x) PF_PP_FE_792(m, d, __VA_ARGS__)
#define PF_PP_FE_794(m, d, x, ...) m(d, x) PF_PP_FE_793(m, d, __VA_ARGS__)
#define PF_PP_FE_795(m, d, x, ...) m(d, x) PF_PP_FE_794(m, d, __VA_ARGS__)
#define PF_PP_FE_796(m, d, x, ...) m(d, x) PF_PP_FE_795(m, d, __VA_ARGS__)
#define PF_PP_FE_797(m, d, x, ...) m(d, x) PF_PP_FE_796(m, d, __VA_ARGS__)
#define PF_PP_FE_798(m, d, x, ...) m(d, x) PF_PP_FE_797(m, d, __VA_ARGS__)
#define PF_PP_FE_799(m, d, x, ...) m(d, x) PF_PP_FE_798(m, d, __VA_ARGS__)
#define PF_PP_FE_800(m, d, x, ...) m(d, x) PF_PP_FE_799(m, d, __VA_ARGS__)
#define PF_PP_FE_801(m, d, x, ...) m(d, x) PF_PP_FE_800(m, d, __VA_ARGS__)
#define PF_PP_FE_802(m, d, x, ...) m(d, x) PF_PP_FE_801(m, d, __VA_ARGS__)
#define PF_PP_FE_803(m, d, x, ...) m(d, x) PF_PP_FE_802(m, d, __VA_ARGS__)
#define PF_PP_FE_804(m, d, x, ...) m(d, x) PF_PP_FE_803(m, d, __VA_ARGS__)
#define PF_PP_FE_805(m, d, x, ...) m(d, x) PF_PP_FE_804(m, d, __VA_ARGS__)
#define PF_PP_FE_806(m, d, x, ...) m(d, x) PF_PP_FE_805(m, d, __VA_ARGS__)
#define PF_PP_FE_807(m, d, x, ...) m(d, x) PF_PP_FE_806(m, d, __VA_ARGS__)
#define PF_PP_FE_808(m, d, x, ...) m(d, x) PF_PP_FE_807(m, d, __VA_ARGS__)
#define PF_PP_FE_809(m, d, x, ...) m(d, x) PF_PP_FE_808(m, d, __VA_ARGS__)
#define PF_PP_FE_810(m, d, x, ...) m(d, x) PF_PP_FE_809(m, d, __VA_ARGS__)
#define PF_PP_FE_811(m, d, x, ...) m(d, x) PF_PP_FE_810(m, d, __VA_ARGS__)
#define PF_PP_FE_812(m, d, x, ...) m(d, x) PF_PP_FE_811(m, d, __VA_ARGS__)
#define PF_PP_FE_813(m, d, x, ...) m(d, x) PF_PP_FE_812(m, d, __VA_ARGS__)
#define PF_PP_FE_814(m, d, x, ...) m(d, x) PF_PP_FE_813(m, d, __VA_ARGS__)
#define PF_PP_FE_815(m, d, x, ...) m(d, x) PF_PP_FE_814(m, d, __VA_ARGS__)
#define PF_PP_FE_816(m, d, x, ...) m(d, x) PF_PP_FE_815(m, d, __VA_ARGS__)
#define PF_PP_FE_817(m, d, x, ...) m(d, x) PF_PP_FE_816(m, d, __VA_ARGS__)
#define PF_PP_FE_818(m, d, x, ...) m(d, x) PF_PP_FE_817(m, d, __VA_ARGS__)
#define PF_PP_FE_819(m, d, x, ...) m(d, x) PF_PP_FE_818(m, d, __VA_ARGS__)
#define PF_PP_FE_820(m, d, x, ...) m(d, x) PF_PP_FE_819(m, d, __VA_ARGS__)
#define PF_PP_FE_821(m, d, x, ...) m(d, x) PF_PP_FE_820(m, d, __VA_ARGS__)
#define PF_PP_FE_822(m, d, x, ...) m(d, x) PF_PP_FE_821(m, d, __VA_ARGS__)
#define PF_PP_FE_823(m, d, x, ...) m(d, x) PF_PP_FE_822(m, d, __VA_ARGS__)
#define PF_PP_FE_824(m, d, x, ...) m(d, x) PF_PP_FE_823(m, d, __VA_ARGS__)
#define PF_PP_FE_825(m, d, x, ...) m(d, x) PF_PP_FE_824(m, d, __VA_ARGS__)
#define PF_PP_FE_826(m, d, x, ...) m(d, x) PF_PP_FE_825(m, d, __VA_ARGS__)
#define PF_PP_FE_827(m, d, x, ...) m(d, x) PF_PP_FE_826(m, d, __VA_ARGS__)
#define PF_PP_FE_828(m, d, x, ...) m(d, x) PF_PP_FE_827(m, d, __VA_ARGS__)
#define PF_PP_FE_829(m, d, x, ...) m(d, x) PF_PP_FE_828(m, d, __VA_ARGS__)
#define PF_PP_FE_830(m, d, x, ...) m(d, x) PF_PP_FE_829(m, d, __VA_ARGS__)
#define PF_PP_FE_831(m, d, x, ...) m(d, x) PF_PP_FE_830(m, d, __VA_ARGS__)
#define PF_PP_FE_832(m, d, x, ...) m(d, x) PF_PP_FE_831(m, d, __VA_ARGS__)
#define PF_PP_FE_833(m, d, x, ...) m(d, x) PF_PP_FE_832(m, d, __VA_ARGS__)
#define PF_PP_FE_834(m, d, x, ...) m(d, x) PF_PP_FE_833(m, d, __VA_ARGS__)
#define PF_PP_FE_835(m, d, x, ...) m(d, x) PF_PP_FE_834(m, d, __VA_ARGS__)
#define PF_PP_FE_836(m, d, x, ...) m(d, x) PF_PP_FE_835(m, d, __VA_ARGS__)
#define PF_PP_FE_837(m, d, x, ...) m(d, x) PF_PP_FE_836(m, d, __VA_ARGS__)
#define PF_PP_FE_838(m, d, x, ...) m(d, x) PF_PP_FE_837(m, d, __VA_ARGS__)
#define PF_PP_FE_839(m, d, x, ...) m(d, x) PF_PP_FE_838(m, d, __VA_ARGS__)
#define PF_PP_FE_840(m, d, x, ...) m(d, x) PF_PP_FE_839(m, d, __VA_ARGS__)
#define PF_PP_FE_841(m, d, x, ...) m(d, x) PF_PP_FE_840(m, d, __VA_ARGS__)
#define PF_PP_FE_842(m, d, x, ...) m(d, x) PF_PP_FE_841(m, d, __VA_ARGS__)
#define PF_PP_FE_843(m, d, x, ...) m(d, x) PF_PP_FE_842(m, d, __VA_ARGS__)
#define PF_PP_FE_844(m, d, x, ...) m(d, x) PF_PP_FE_843(m, d, __VA_ARGS__)
#define PF_PP_FE_845(m, d, x, ...) m(d, x) PF_PP_FE_844(m, d, __VA_ARGS__)
#define PF_PP_FE_846(m, d, x, ...) m(d, x) PF_PP_FE_845(m, d, __VA_ARGS__)
#define PF_PP_FE_847(m, d, x, ...) m(d, x) PF_PP_FE_846(m, d, __VA_ARGS__)
#define PF_PP_FE_848(m, d, x, ...) m(d, x) PF_PP_FE_847(m, d, __VA_ARGS__)
#define PF_PP_FE_849(m, d, x, ...) m(d, x) PF_PP_FE_848(m, d, __VA_ARGS__)
#define PF_PP_FE_850(m, d, x, ...) m(d, x) PF_PP_FE_849(m, d, __VA_ARGS__)
#define PF_PP_FE_851(m, d, x, ...) m(d, x) PF_PP_FE_850(m, d, __VA_ARGS__)
#define PF_PP_FE_852(m, d, x, ...) m(d, x) PF_PP_FE_851(m, d, __VA_ARGS__)
#define PF_PP_FE_853(m, d, x, ...) m(d, x) PF_PP_FE_852(m, d, __VA_ARGS__)
#define PF_PP_FE_854(m, d, x, ...) m(d, x) PF_PP_FE_853(m, d, __VA_ARGS__)
#define PF_PP_FE_855(m, d, x, ...) m(d, x) PF_PP_FE_854(m, d, __VA_ARGS__)
#define PF_PP_FE_856(m, d, x, ...) m(d, x) PF_PP_FE_855(m, d, __VA_ARGS__)
#define PF_PP_FE_857(m, d, x, ...) m(d, x) PF_PP_FE_856(m, d, __VA_ARGS__)
#define PF_PP_FE_858(m, d, x, ...) m(d, x) PF_PP_FE_857(m, d, __VA_ARGS__)
#define PF_PP_FE_859(m, d, x, ...) m(d, x) PF_PP_FE_858(m, d, __VA_ARGS__)
#define PF_PP_FE_860(m, d, x, ...) m(d, x) PF_PP_FE_859(m, d, __VA_ARGS__)
#define PF_PP_FE_861(m, d, x, ...) m(d, x) PF_PP_FE_860(m, d, __VA_ARGS__)
#define PF_PP_FE_862(m, d, x, ...) m(d, x) PF_PP_FE_861(m, d, __VA_ARGS__)
#define PF_PP_FE_863(m, d, x, ...) m(d, x) PF_PP_FE_862(m, d, __VA_ARGS__)
#define PF_PP_FE_864(m, d, x, ...) m(d, x) PF_PP_FE_863(m, d, __VA_ARGS__)
#define PF_PP_FE_865(m, d, x, ...) m(d, x) PF_PP_FE_864(m, d, __VA_ARGS__)
#define PF_PP_FE_866(m, d, x, ...) m(d, x) PF_PP_FE_865(m, d, __VA_ARGS__)
#define PF_PP_FE_867(m, d, x, ...) m(d, x) PF_PP_FE_866(m, d, __VA_ARGS__)
#define PF_PP_FE_868(m, d, x, ...) m(d, x) PF_PP_FE_867(m, d, __VA_ARGS__)
#define PF_PP_FE_869(m, d, x, ...) m(d, x) PF_PP_FE_868(m, d, __VA_ARGS__)
#define PF_PP_FE_870(m, d, x, ...) m(d, x) PF_PP_FE_869(m, d, __VA_ARGS__)
#define PF_PP_FE_871(m, d, x, ...) m(d, x) PF_PP_FE_870(m, d, __VA_ARGS__)
#define PF_PP_FE_872(m, d, x, ...) m(d, x) PF_PP_FE_871(m, d, __VA_ARGS__)
#define PF_PP_FE_873(m, d, x, ...) m(d, x) PF_PP_FE_872(m, d, __VA_ARGS__)
#define PF_PP_FE_874(m, d, x, ...) m(d, x) PF_PP_FE_873(m, d, __VA_ARGS__)
#define PF_PP_FE_875(m, d, x, ...) m(d, x) PF_PP_FE_874(m, d, __VA_ARGS__)
#define PF_PP_FE_876(m, d, x, ...) m(d, x) PF_PP_FE_875(m, d, __VA_ARGS__)
#define PF_PP_FE_877(m, d, x, ...) m(d, x) PF_PP_FE_876(m, d, __VA_ARGS__)
#define PF_PP_FE_878(m, d, x, ...) m(d, x) PF_PP_FE_877(m, d, __VA_ARGS__)
#define PF_PP_FE_879(m, d, x, ...) m(d, x) PF_PP_FE_878(m, d, __VA_ARGS__)
#define PF_PP_FE_880(m, d, x, ...) m(d, x) PF_PP_FE_879(m, d, __VA_ARGS__)
#define PF_PP_FE_881(m, d, x, ...) m(d, x) PF_PP_FE_880(m, d, __VA_ARGS__)
#define PF_PP_FE_882(m, d, x, ...) m(d, x) PF_PP_FE_881(m, d, __VA_ARGS__)
#define PF_PP_FE_883(m, d, x, ...) m(d, x) PF_PP_FE_882(m, d, __VA_ARGS__)
#define PF_PP_FE_884(m, d, x, ...) m(d, x) PF_PP_FE_883(m, d, __VA_ARGS__)
#define PF_PP_FE_885(m, d, x, ...) m(d, x) PF_PP_FE_884(m, d, __VA_ARGS__)
#define PF_PP_FE_886(m, d, x, ...) m(d, x) PF_PP_FE_885(m, d, __VA_ARGS__)
#define PF_PP_FE_887(m, d, x, ...) m(d, x) PF_PP_FE_886(m, d, __VA_ARGS__)
#define PF_PP_FE_888(m, d, x, ...) m(d, x) PF_PP_FE_887(m, d, __VA_ARGS__)
#define PF_PP_FE_889(m, d, x, ...) m(d, x) PF_PP_FE_888(m, d, __VA_ARGS__)
#define PF_PP_FE_890(m, d, x, ...) m(d, x) PF_PP_FE_889(m, d, __VA_ARGS__)
#define PF_PP_FE_891(m, d, x, ...) m(d, x) PF_PP_FE_890(m, d, __VA_ARGS__)
#define PF_PP_FE_892(m, d, x, ...) m(d, x) PF_PP_FE_891(m, d, __VA_ARGS__)
#define PF_PP_FE_893(m, d, x, ...) m(d, x) PF_PP_FE_892(m, d, __VA_ARGS__)
#define PF_PP_FE_894(m, d, x, ...) m(d, x) PF_PP_FE_893(m, d, __VA_ARGS__)
#define PF_PP_FE_895(m, d, x, ...) m(d, x) PF_PP_FE_894(m, d, __VA_ARGS__)
#define PF_PP_FE_896(m, d, x, ...) m(d, x) PF_PP_FE_895(m, d, __VA_ARGS__)
#define PF_PP_FE_897(m, d, x, ...) m(d, x) PF_PP_FE_896(m, d, __VA_ARGS__)
#define PF_PP_FE_898(m, d, x, ...) m(d, x) PF_PP_FE_897(m, d, __VA_ARGS__)
#define PF_PP_FE_899(m, d, x, ...) m(d, x) PF_PP_FE_898(m, d, __VA_ARGS__)
#define PF_PP_FE_900(m, d, x, ...) m(d, x) PF_PP_FE_899(m, d, __VA_ARGS__)
#define PF_PP_FE_901(m, d, x, ...) m(d, x) PF_PP_FE_900(m, d, __VA_ARGS__)
#define PF_PP_FE_902(m, d, x, ...) m(d, x) PF_PP_FE_901(m, d, __VA_ARGS__)
#define PF_PP_FE_903(m, d, x, ...) m(d, x) PF_PP_FE_902(m, d, __VA_ARGS__)
#define PF_PP_FE_904(m, d, x, ...) m(d, x) PF_PP_FE_903(m, d, __VA_ARGS__)
#define PF_PP_FE_905(m, d, x, ...) m(d, x) PF_PP_FE_904(m, d, __VA_ARGS__)
#define PF_PP_FE_906(m, d, x, ...) m(d, x) PF_PP_FE_905(m, d, __VA_ARGS__)
#define PF_PP_FE_907(m, d, x, ...) m(d, x) PF_PP_FE_906(m, d, __VA_ARGS__)
#define PF_PP_FE_908(m, d, x, ...) m(d, x) PF_PP_FE_907(m, d, __VA_ARGS__)
#define PF_PP_FE_909(m, d, x, ...) m(d, x) PF_PP_FE_908(m, d, __VA_ARGS__)
#define PF_PP_FE_910(m, d, x, ...) m(d, x) PF_PP_FE_909(m, d, __VA_ARGS__)
#define PF_PP_FE_911(m, d, x, ...) m(d, x) PF_PP_FE_910(m, d, __VA_ARGS__)
#define PF_PP_FE_912(m, d, x, ...) m(d, x) PF_PP_FE_911(m, d, __VA_ARGS__)
#define PF_PP_FE_913(m, d, x, ...) m(d, x) PF_PP_FE_912(m, d, __VA_ARGS__)
#define PF_PP_FE_914(m, d, x, ...) m(d, x) PF_PP_FE_913(m, d, __VA_ARGS__)
#define PF_PP_FE_915(m, d, x, ...) m(d, x) PF_PP_FE_914(m, d, __VA_ARGS__)
#define PF_PP_FE_916(m, d, x, ...) m(d, x) PF_PP_FE_915(m, d, __VA_ARGS__)
#define PF_PP_FE_917(m, d, x, ...) m(d, x) PF_PP_FE_916(m, d, __VA_ARGS__)
#define PF_PP_FE_918(m, d, x, ...) m(d, x) PF_PP_FE_917(m, d, __VA_ARGS__)
#define PF_PP_FE_919(m, d, x, ...) m(d, x) PF_PP_FE_918(m, d, __VA_ARGS__)
#define PF_PP_FE_920(m, d, x, ...) m(d, x) PF_PP_FE_919(m, d, __VA_ARGS__)
#define PF_PP_FE_921(m, d, x, ...) m(d, x) PF_PP_FE_920(m, d, __VA_ARGS__)
#define PF_PP_FE_922(m, d, x, ...) m(d, x) PF_PP_FE_921(m, d, __VA_ARGS__)
#define PF_PP_FE_923(m, d, x, ...) m(d, x) PF_PP_FE_922(m, d, __VA_ARGS__)
#define PF_PP_FE_924(m, d, x, ...) m(d, x) PF_PP_FE_923(m, d, __VA_ARGS__)
#define PF_PP_FE_925(m, d, x, ...) m(d, x) PF_PP_FE_924(m, d, __VA_ARGS__)
#define PF_PP_FE_926(m, d, x, ...) m(d, x) PF_PP_FE_925(m, d, __VA_ARGS__)
#define PF_PP_FE_927(m, d, x, ...) m(d, x) PF_PP_FE_926(m, d, __VA_ARGS__)
#define PF_PP_FE_928(m, d, x, ...) m(d, x) PF_PP_FE_927(m, d, __VA_ARGS__)
#define PF_PP_FE_929(m, d, x, ...) m(d, x) PF_PP_FE_928(m, d, __VA_ARGS__)
#define PF_PP_FE_930(m, d, x, ...) m(d, x) PF_PP_FE_929(m, d, __VA_ARGS__)
#define PF_PP_FE_931(m, d, x, ...) m(d, x) PF_PP_FE_930(m, d, __VA_ARGS__)
#define PF_PP_FE_932(m, d, x, ...) m(d, x) PF_PP_FE_931(m, d, __VA_ARGS__)
#define PF_PP_FE_933(m, d, x, ...) m(d, x) PF_PP_FE_932(m, d, __VA_ARGS__)
#define PF_PP_FE_934(m, d, x, ...) m(d, x) PF_PP_FE_933(m, d, __VA_ARGS__)
#define PF_PP_FE_935(m, d, x, ...) m(d, x) PF_PP_FE_934(m, d, __VA_ARGS__)
#define PF_PP_FE_936(m, d, x, ...) m(d, x) PF_PP_FE_935(m, d, __VA_ARGS__)
#define PF_PP_FE_937(m, d, x, ...) m(d, x) PF_PP_FE_936(m, d, __VA_ARGS__)
#define PF_PP_FE_938(m, d, x, ...) m(d, x) PF_PP_FE_937(m, d, __VA_ARGS__)
#define PF_PP_FE_939(m, d, x, ...) m(d, x) PF_PP_FE_938(m, d, __VA_ARGS__)
#define PF_PP_FE_940(m, d, x, ...) m(d, x) PF_PP_FE_939(m, d, __VA_ARGS__)
#define PF_PP_FE_941(m, d, x, ...) m(d, x) PF_PP_FE_940(m, d, __VA_ARGS__)
#define PF_PP_FE_942(m, d, x, ...) m(d, x) PF_PP_FE_941(m, d, __VA_ARGS__)
#define PF_PP_FE_943(m, d, x, ...) m(d, x) PF_PP_FE_942(m, d, __VA_ARGS__)
#define PF_PP_FE_944(m, d, x, ...) m(d, x) PF_PP_FE_943(m, d, __VA_ARGS__)
#define PF_PP_FE_945(m, d, x, ...) m(d, x) PF_PP_FE_944(m, d, __VA_ARGS__)
#define PF_PP_FE_946(m, d, x, ...) m(d, x) PF_PP_FE_945(m, d, __VA_ARGS__)
#define PF_PP_FE_947(m, d, x, ...) m(d, x) PF_PP_FE_946(m, d, __VA_ARGS__)
#define PF_PP_FE_948(m, d, x, ...) m(d, x) PF_PP_FE_947(m, d, __VA_ARGS__)
#define PF_PP_FE_949(m, d, x, ...) m(d, x) PF_PP_FE_948(m, d, __VA_ARGS__)
#define PF_PP_FE_950(m, d, x, ...) m(d, x) PF_PP_FE_949(m, d, __VA_ARGS__)
#define PF_PP_FE_951(m, d, x, ...) m(d, x) PF_PP_FE_950(m, d, __VA_ARGS__)
#define PF_PP_FE_952(m, d, x, ...) m(d, x) PF_PP_FE_951(m, d, __VA_ARGS__)
#define PF_PP_FE_953(m, d, x, ...) m(d, x) PF_PP_FE_952(m, d, __VA_ARGS__)
#define PF_PP_FE_954(m, d, x, ...) m(d, x) PF_PP_FE_953(m, d, __VA_ARGS__)
#define PF_PP_FE_955(m, d, x, ...) m(d, x) PF_PP_FE_954(m, d, __VA_ARGS__)
#define PF_PP_FE_956(m, d, x, ...) m(d, x) PF_PP_FE_955(m, d, __VA_ARGS__)
#define PF_PP_FE_957(m, d, x, ...) m(d, x) PF_PP_FE_956(m, d, __VA_ARGS__)
#define PF_PP_FE_958(m, d, x, ...) m(d, x) PF_PP_FE_957(m, d, __VA_ARGS__)
#define PF_PP_FE_959(m, d, x, ...) m(d, x) PF_PP_FE_958(m, d, __VA_ARGS__)
#define PF_PP_FE_960(m, d, x, ...) m(d, x) PF_PP_FE_959(m, d, __VA_ARGS__)
#define PF_PP_FE_961(m, d, x, ...) m(d, x) PF_PP_FE_960(m, d, __VA_ARGS__)
#define PF_PP_FE_962(m, d, x, ...) m(d, x) PF_PP_FE_961(m, d, __VA_ARGS__)
#define PF_PP_FE_963(m, d, x, ...) m(d, x) PF_PP_FE_962(m, d, __VA_ARGS__)
#define PF_PP_FE_964(m, d, x, ...) m(d, x) PF_PP_FE_963(m, d, __VA_ARGS__)
#define PF_PP_FE_965(m, d, x, ...) m(d, x) PF_PP_FE_964(m, d, __VA_ARGS__)
#define PF_PP_FE_966(m, d, x, ...) m(d, x) PF_PP_FE_965(m, d, __VA_ARGS__)
#define PF_PP_FE_967(m, d, x, ...) m(d, x) PF_PP_FE_966(m, d, __VA_ARGS__)
#define PF_PP_FE_968(m, d, x, ...) m(d, x) PF_PP_FE_967(m, d, __VA_ARGS__)
#define PF_PP_FE_969(m, d, x, ...) m(d, x) PF_PP_FE_968(m, d, __VA_ARGS__)
#define PF_PP_FE_970(m, d, x, ...) m(d, x) PF_PP_FE_969(m, d, __VA_ARGS__)
#define PF_PP_FE_971(m, d, x, ...) m(d, x) PF_PP_FE_970(m, d, __VA_ARGS__)
#define PF_PP_FE_972(m, d, x, ...) m(d, x) PF_PP_FE_971(m, d, __VA_ARGS__)
#define PF_PP_FE_973(m, d, x, ...) m(d, x) PF_PP_FE_972(m, d, __VA_ARGS__)
#define PF_PP_FE_974(m, d, x, ...) m(d, x) PF_PP_FE_973(m, d, __VA_ARGS__)
#define PF_PP_FE_975(m, d, x, ...) m(d, x) PF_PP_FE_974(m, d, __VA_ARGS__)
#define PF_PP_FE_976(m, d, x, ...) m(d, x) PF_PP_FE_975(m, d, __VA_ARGS__)
#define PF_PP_FE_977(m, d, x, ...) m(d, x) PF_PP_FE_976(m, d, __VA_ARGS__)
#define PF_PP_FE_978(m, d, x, ...) m(d, x) PF_PP_FE_977(m, d, __VA_ARGS__)
#define PF_PP_FE_979(m, d, x, ...) m(d, x) PF_PP_FE_978(m, d, __VA_ARGS__)
#define PF_PP_FE_980(m, d, x, ...) m(d, x) PF_PP_FE_979(m, d, __VA_ARGS__)
#define PF_PP_FE_981(m, d, x, ...) m(d, x) PF_PP_FE_980(m, d, __VA_ARGS__)
#define PF_PP_FE_982(m, d, x, ...) m(d, x) PF_PP_FE_981(m, d, __VA_ARGS__)
#define PF_PP_FE_983(m, d, x, ...) m(d, x) PF_PP_FE_982(m, d, __VA_ARGS__)
#define PF_PP_FE_984(m, d, x, ...) m(d, x) PF_PP_FE_983(m, d, __VA_ARGS__)
#define PF_PP_FE_985(m, d, x, ...) m(d, x) PF_PP_FE_984(m, d, __VA_ARGS__)
#define PF_PP_FE_986(m, d, x, ...) m(d, x) PF_PP_FE_985(m, d, __VA_ARGS__)
#define PF_PP_FE_987(m, d, x, ...) m(d, x) PF_PP_FE_986(m, d, __VA_ARGS__)
#define PF_PP_FE_988(m, d, x, ...) m(d, x) PF_PP_FE_987(m, d, __VA_ARGS__)
#define PF_PP_FE_989(m, d, x, ...) m(d, x) PF_PP_FE_988(m, d, __VA_ARGS__)
#define PF_PP_FE_990(m, d, x, ...) m(d, x) PF_PP_FE_989(m, d, __VA_ARGS__)
#define PF_PP_FE_991(m, d, x, ...) m(d, x) PF_PP_FE_990(m, d, __VA_ARGS__)
#define PF_PP_FE_992(m, d, x, ...) m(d, x) PF_PP_FE_991(m, d, __VA_ARGS__)
#define PF_PP_FE_993(m, d, x, ...) m(d, x) PF_PP_FE_992(m, d, __VA_ARGS__)
#define PF_PP_FE_994(m, d, x, ...) m(d, x) PF_PP_FE_993(m, d, __VA_ARGS__)
#define PF_PP_FE_995(m, d, x, ...) m(d, x) PF_PP_FE_994(m, d, __VA_ARGS__)
#define PF_PP_FE_996(m, d, x, ...) m(d, x) PF_PP_FE_995(m, d, __VA_ARGS__)
#define PF_PP_FE_997(m, d, x, ...) m(d, x) PF_PP_FE_996(m, d, __VA_ARGS__)
#define PF_PP_FE_998(m, d, x, ...) m(d, x) PF_PP_FE_997(m, d, __VA_ARGS__)
#define PF_PP_FE_999(m, d, x, ...) m(d, x) PF_PP_FE_998(m, d, __VA_ARGS__)
#define PF_PP_FE_1000(m, d, x, ...) m(d, x) PF_PP_FE_999(m, d, __VA_ARGS__)
#define PF_PP_FE_1001(m, d, x, ...) m(d, x) PF_PP_FE_1000(m, d, __VA_ARGS__)
#define PF_PP_FE_1002(m, d, x, ...) m(d, x) PF_PP_FE_1001(m, d, __VA_ARGS__)
#define PF_PP_FE_1003(m, d, x, ...) m(d, x) PF_PP_FE_1002(m, d, __VA_ARGS__)
#define PF_PP_FE_1004(m, d, x, ...) m(d, x) PF_PP_FE_1003(m, d, __VA_ARGS__)
#define PF_PP_FE_1005(m, d, x, ...) m(d, x) PF_PP_FE_1004(m, d, __VA_ARGS__)
#define PF_PP_FE_1006(m, d, x, ...) m(d, x) PF_PP_FE_1005(m, d, __VA_ARGS__)
#define PF_PP_FE_1007(m, d, x, ...) m(d, x) PF_PP_FE_1006(m, d, __VA_ARGS__)
#define PF_PP_FE_1008(m, d, x, ...) m(d, x) PF_PP_FE_1007(m, d, __VA_ARGS__)
#define PF_PP_FE_1009(m, d, x, ...) m(d, x) PF_PP_FE_1008(m, d, __VA_ARGS__)
#define PF_PP_FE_1010(m, d, x, ...) m(d, x) PF_PP_FE_1009(m, d, __VA_ARGS__)
#define PF_PP_FE_1011(m, d, x, ...) m(d, x) PF_PP_FE_1010(m, d, __VA_ARGS__)
#define PF_PP_FE_1012(m, d, x, ...) m(d, x) PF_PP_FE_1011(m, d, __VA_ARGS__)
#define PF_PP_FE_1013(m, d, x, ...) m(d, x) PF_PP_FE_1012(m, d, __VA_ARGS__)
#define PF_PP_FE_1014(m, d, x, ...) m(d, x) PF_PP_FE_1013(m, d, __VA_ARGS__)
#define PF_PP_FE_1015(m, d, x, ...) m(d, x) PF_PP_FE_1014(m, d, __VA_ARGS__)
#define PF_PP_FE_1016(m, d, x, ...) m(d, x) PF_PP_FE_1015(m, d, __VA_ARGS__)
#define PF_PP_FE_1017(m, d, x, ...) m(d, x) PF_PP_FE_1016(m, d, __VA_ARGS__)
#define PF_PP_FE_1018(m, d, x, ...) m(d, x) PF_PP_FE_1017(m, d, __VA_ARGS__)
#define PF_PP_FE_1019(m, d, x, ...) m(d, x) PF_PP_FE_1018(m, d, __VA_ARGS__)
#define PF_PP_FE_1020(m, d, x, ...) m(d, x) PF_PP_FE_1019(m, d, __VA_ARGS__)
#define PF_PP_FE_1021(m, d, x, ...) m(d, x) PF_PP_FE_1020(m, d, __VA_ARGS__)
#define PF_PP_FE_1022(m, d, x, ...) m(d, x) PF_PP_FE_1021(m, d, __VA_ARGS__)
#define PF_PP_FE_1023(m, d, x, ...) m(d, x) PF_PP_FE_1022(m, d, __VA_ARGS__)
#define PF_PP_FE_1024(m, d, x, ...) m(d, x) PF_PP_FE_1023(m, d, __VA_ARGS__)

namespace pf {

// Where Convert() failures go. The default writes the line to stderr; setting
// an empty function restores it. Safe to call from any thread.
using EnumLogHook = std::function<void(std::string_view message)>;
void SetEnumLogHook(EnumLogHook hook);
void EnumLogError(std::string_view message);

template <class E>
class EnumTable {
    static_assert(std::is_enum_v<E>, "EnumTable needs an enumeration type");

public:
    using Underlying = std::underlying_type_t<E>;
    using Unsigned = std::make_unsigned_t<Underlying>;
    struct Entry {
        std::string_view name;
        E value;
    };

    EnumTable(std::string_view typeName, std::initializer_list<Entry> entries, bool flags = false)
        : typeName_(typeName), flags_(flags), entries_(entries) {
        sorted_.resize(entries_.size());
        for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
        // Stable, so the first declared name of a value comes first.
        std::stable_sort(sorted_.begin(), sorted_.end(), [this](std::size_t a, std::size_t b) {
            return Bits(entries_[a].value) < Bits(entries_[b].value);
        });
        byName_.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
    }

    std::string_view TypeName() const { return typeName_; }
    bool IsFlags() const { return flags_; }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; } // declaration order

    std::vector<E> Values() const { // declaration order
        std::vector<E> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.value);
        return out;
    }
    std::vector<E> SortedValues() const { // ascending as unsigned numbers
        std::vector<E> out;
        out.reserve(sorted_.size());
        for (std::size_t i : sorted_) out.push_back(entries_[i].value);
        return out;
    }
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.name);
        return out;
    }

    bool IsDefined(E value) const { return FindValue(value) != nullptr; }
    // Names only, exact case: "3" is not a name even when 3 is declared.
    bool IsDefined(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    // A number outside the underlying type is never defined.
    bool IsDefinedNumber(long long number) const {
        if (!InRange(number)) return false;
        return IsDefined(static_cast<E>(static_cast<Underlying>(number)));
    }

    // The first declared name of the value, or none.
    std::optional<std::string_view> NameOf(E value) const {
        if (const Entry* e = FindValue(value)) return e->name;
        return std::nullopt;
    }

    std::optional<E> FindName(std::string_view name, bool ignoreCase = false) const {
        if (auto it = byName_.find(name); it != byName_.end()) return entries_[it->second].value;
        if (ignoreCase)
            for (const auto& e : entries_)
                if (ascii::EqualsIgnoreCase(e.name, name)) return e.value;
        return std::nullopt;
    }

    // Enum.TryParse: the whole text as a decimal number when it starts like
    // one, else one name or comma-joined names whose values are ORed.
    std::optional<E> TryParse(std::string_view text, bool ignoreCase = false) const {
        std::string_view whole = ascii::Trim(text);
        if (whole.empty()) return std::nullopt;
        char c = whole.front();
        if (ascii::IsDigit(c) || c == '-' || c == '+') {
            if (auto v = ParseNumber(whole)) return v;
        }
        Unsigned acc = 0;
        while (true) {
            std::size_t comma = text.find(',');
            std::string_view part = ascii::Trim(text.substr(0, comma));
            if (part.empty()) return std::nullopt;
            std::optional<E> v = FindName(part, ignoreCase);
            if (!v) return std::nullopt;
            acc = static_cast<Unsigned>(acc | Bits(*v));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        return static_cast<E>(static_cast<Underlying>(acc));
    }

    // Never throws: a failure is logged and gives the value 0.
    E Convert(std::string_view text) const {
        if (auto v = TryParse(text)) return *v;
        EnumLogError("[ Fail the Enum Convert ] \"" + std::string(text) + "\" is can't convert to the \"" +
                     std::string(typeName_) + "\"");
        return static_cast<E>(0);
    }

    // The name; for a flag set the ascending list of set names joined by ", ";
    // otherwise (or when bits are left over) the decimal digits.
    std::string ToString(E value) const {
        if (const Entry* e = FindValue(value)) return std::string(e->name);
        if (flags_) {
            if (auto s = FlagsText(value)) return *s;
        }
        return Digits(value);
    }

    // Neighbours in the sorted value list, clamped at both ends. A value that
    // is not declared gives the first entry (its index counts as -1).
    E Next(E value) const { return Step(value, +1); }
    E Previous(E value) const { return Step(value, -1); }

private:
    static Unsigned Bits(E v) { return static_cast<Unsigned>(static_cast<Underlying>(v)); }

    static bool InRange(long long n) {
        if constexpr (std::is_signed_v<Underlying>)
            return n >= static_cast<long long>(std::numeric_limits<Underlying>::min()) &&
                   n <= static_cast<long long>(std::numeric_limits<Underlying>::max());
        else
            return n >= 0 && static_cast<unsigned long long>(n) <=
                                 static_cast<unsigned long long>(std::numeric_limits<Underlying>::max());
    }

    static std::optional<E> ParseNumber(std::string_view s) {
        if (s.front() == '+') s.remove_prefix(1);
        if (s.empty() || s.front() == '+') return std::nullopt;
        Underlying v{};
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
        return static_cast<E>(v);
    }

    static std::string Digits(E value) {
        if constexpr (std::is_signed_v<Underlying>)
            return std::to_string(static_cast<long long>(static_cast<Underlying>(value)));
        else
            return std::to_string(static_cast<unsigned long long>(static_cast<Underlying>(value)));
    }

    const Entry* FindValue(E value) const {
        Unsigned key = Bits(value);
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                   [this](std::size_t i, Unsigned k) { return Bits(entries_[i].value) < k; });
        if (it != sorted_.end() && Bits(entries_[*it].value) == key) return &entries_[*it];
        return nullptr;
    }

    std::optional<std::string> FlagsText(E value) const {
        Unsigned rest = Bits(value);
        if (rest == 0) return std::nullopt; // 0 without a declared name prints as "0"
        std::vector<std::string_view> parts;
        for (std::size_t k = sorted_.size(); k-- > 0;) {
            Unsigned bits = Bits(entries_[sorted_[k]].value);
            if (bits == 0) break;
            // Skip later spellings of the same value so each is used once.
            if (k > 0 && Bits(entries_[sorted_[k - 1]].value) == bits) continue;
            if ((rest & bits) == bits) {
                rest = static_cast<Unsigned>(rest & ~bits);
                parts.push_back(entries_[sorted_[k]].name);
            }
        }
        if (rest != 0) return std::nullopt;
        std::string out;
        for (std::size_t i = parts.size(); i-- > 0;) {
            out += parts[i];
            if (i) out += ", ";
        }
        return out;
    }

    E Step(E value, int delta) const {
        if (sorted_.empty()) return value;
        long long index = -1;
        for (std::size_t i = 0; i < sorted_.size(); ++i)
            if (Bits(entries_[sorted_[i]].value) == Bits(value)) {
                index = static_cast<long long>(i);
                break;
            }
        long long target = std::clamp<long long>(index + delta, 0, static_cast<long long>(sorted_.size()) - 1);
        return entries_[sorted_[static_cast<std::size_t>(target)]].value;
    }

    std::string_view typeName_;
    bool flags_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> sorted_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

// True when an enum has a table reachable by argument-dependent lookup.
template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires(E e) {
    { PfEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

} // namespace pf

// ---- table macros ---------------------------------------------------------

// Enumerator list of the enum definition: `A,` or `A = v,`.
#define PF_ENUM_ENUMERATOR_(E, x) PF_PP_CAT(PF_ENUM_ENUMERATOR_, PF_PP_IS_PAREN(x))(x)
#define PF_ENUM_ENUMERATOR_0(x) x,
#define PF_ENUM_ENUMERATOR_1(x) PF_ENUM_ENUMERATOR_PAIR_ x
#define PF_ENUM_ENUMERATOR_PAIR_(name, value) name = value,

// Table entry: `{"A", E::A},`.
#define PF_ENUM_ENTRY_(E, x) PF_PP_CAT(PF_ENUM_ENTRY_, PF_PP_IS_PAREN(x))(E, x)
#define PF_ENUM_ENTRY_0(E, x) {#x, E::x},
#define PF_ENUM_ENTRY_1(E, x) PF_ENUM_ENTRY_PAIR_(E, PF_PP_ID x)
#define PF_ENUM_ENTRY_PAIR_(E, ...) PF_ENUM_ENTRY_PAIR_I_(E, __VA_ARGS__)
#define PF_ENUM_ENTRY_PAIR_I_(E, name, value) {#name, E::name},

#define PF_ENUM_TABLE_FN_(prefix, E, typeName, flags, ...)                                      \
    prefix const ::pf::EnumTable<E>& PfEnumTable(E) {                                           \
        static const ::pf::EnumTable<E> table(typeName, {PF_PP_FOR_EACH(PF_ENUM_ENTRY_, E, __VA_ARGS__)}, \
                                              flags);                                           \
        return table;                                                                           \
    }

#define PF_ENUM_FLAG_OPS_(prefix, E)                                                                  \
    prefix constexpr E operator|(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator&(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator^(E a, E b) {                                                          \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) ^ static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                 \
    prefix constexpr E operator~(E a) { return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a)); } \
    prefix constexpr E& operator|=(E& a, E b) { return a = a | b; }                                   \
    prefix constexpr E& operator&=(E& a, E b) { return a = a & b; }                                   \
    prefix constexpr bool HasFlag(E set, E flag) { return (set & flag) == flag; }

#define PF_ENUM_TABLE(E, ...) PF_ENUM_TABLE_FN_(inline, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_TABLE_NAMED(E, typeName, ...) PF_ENUM_TABLE_FN_(inline, E, typeName, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_TABLE_IN_CLASS(E, ...) PF_ENUM_TABLE_FN_(friend, E, #E, false, __VA_ARGS__) static_assert(true)

#define PF_ENUM(E, U, ...)                                                     \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_TABLE_FN_(inline, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_IN_CLASS(E, U, ...)                                            \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_TABLE_FN_(friend, E, #E, false, __VA_ARGS__) static_assert(true)
#define PF_ENUM_FLAGS(E, U, ...)                                               \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_FLAG_OPS_(inline, E)                                               \
    PF_ENUM_TABLE_FN_(inline, E, #E, true, __VA_ARGS__) static_assert(true)
#define PF_ENUM_FLAGS_IN_CLASS(E, U, ...)                                      \
    enum class E : U { PF_PP_FOR_EACH(PF_ENUM_ENUMERATOR_, E, __VA_ARGS__) }; \
    PF_ENUM_FLAG_OPS_(friend, E)                                               \
    PF_ENUM_TABLE_FN_(friend, E, #E, true, __VA_ARGS__) static_assert(true)
