var big = new Array(2); // Byte // multi-dim
for (var _a = 0; _a < 2; ++_a) {
  big[_a] = new Array(3);
  for (var _b = 0; _b < 3; ++_b) {
    big[_a][_b] = new Array(4);
    for (var _c = 0; _c < 4; ++_c) {
      big[_a][_b][_c] = new Array(5);
      for (var _d = 0; _d < 5; ++_d) {
        big[_a][_b][_c][_d] = new Array(6);
        for (var _e = 0; _e < 6; ++_e) {
          big[_a][_b][_c][_d][_e] = new Array(7);
          for (var _f = 0; _f < 7; ++_f) {
            big[_a][_b][_c][_d][_e][_f] = new Array(8);
            for (var _g = 0; _g < 8; ++_g) {
              big[_a][_b][_c][_d][_e][_f][_g] = new Array(9);
              for (var _h = 0; _h < 9; ++_h) {
                big[_a][_b][_c][_d][_e][_f][_g][_h] = new Array(10);
                for (var _i = 0; _i < 10; ++_i) {
                  big[_a][_b][_c][_d][_e][_f][_g][_h][_i] = new Array(11);
                  for (var _j = 0; _j < 11; ++_j) {
                    big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j] = new Array(12);
                    for (var _k = 0; _k < 12; ++_k) {
                      big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k] = new Array(13);
                      for (var _l = 0; _l < 13; ++_l) {
                        big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l] = new Array(14);
                        for (var _m = 0; _m < 14; ++_m) {
                          big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m] = new Array(15);
                          for (var _n = 0; _n < 15; ++_n) {
                            big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n] = new Array(16);
                            for (var _o = 0; _o < 16; ++_o) {
                              big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o] = new Array(17);
                              for (var _p = 0; _p < 17; ++_p) {
                                big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p] = new Array(18);
                                for (var _q = 0; _q < 18; ++_q) {
                                  big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q] = new Array(19);
                                  for (var _r = 0; _r < 19; ++_r) {
                                    big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r] = new Array(20);
                                    for (var _s = 0; _s < 20; ++_s) {
                                      big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s] = new Array(21);
                                      for (var _t = 0; _t < 21; ++_t) {
                                        big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t] = new Array(22);
                                        for (var _u = 0; _u < 22; ++_u) {
                                          big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u] = new Array(23);
                                          for (var _v = 0; _v < 23; ++_v) {
                                            big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v] = new Array(24);
                                            for (var _w = 0; _w < 24; ++_w) {
                                              big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v][_w] = new Array(25);
                                              for (var _x = 0; _x < 25; ++_x) {
                                                big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v][_w][_x] = new Array(26);
                                                for (var _y = 0; _y < 26; ++_y) {
                                                  big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v][_w][_x][_y] = new Array(27);
                                                  for (var _z = 0; _z < 27; ++_z) {
                                                    big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v][_w][_x][_y][_z] = new Array(28);
                                                    for (var _aa = 0; _aa < 28; ++_aa) {
                                                      big[_a][_b][_c][_d][_e][_f][_g][_h][_i][_j][_k][_l][_m][_n][_o][_p][_q][_r][_s][_t][_u][_v][_w][_x][_y][_z][_aa] = new Array(29);
                                                    }
                                                  }
                                                }
                                              }
                                            }
                                          }
                                        }
                                      }
                                    }
                                  }
                                }
                              }
                            }
                          }
                        }
                      }
                    }
                  }
                }
              }
            }
          }
        }
      }
    }
  }
}
