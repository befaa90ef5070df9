#pragma once

// The workspace form as its layout tables give it: one row per widget with
// its parent, its role (which decides class and style sheet) and rectangle.
// Chart-control panels and range-task pages are written out in full.
inline const char *const kFormWidgets = R"(
UPSDResultDialog tabWidget tabs 20,10 1040x700
UPSDResultDialog label_background background 0,0 1080x720
UPSDResultDialog label_tab_background panel 10,40 1060x670

tab_PSD tabWidget_PSD subtabs 10,50 1020x470
tab_PSD pushButton_run_2 push 10,10 140x30
tab_PSD pushButton_keypoint_0 push 470,10 80x30
tab_PSD pushButton_load_0 push 560,10 80x30
tab_PSD pushButton_save_0 push 650,10 80x30
tab_PSD label_tab_background_2 panel 0,80 1040x450

tab_PSD_Inf label_t_T_3 text 0,0 240x30
tab_PSD_Inf plainTextEdit_PSD_Inf box 10,40 500x390
tab_PSD_Inf label_t_T_11 text 520,40 240x30
tab_PSD_Inf plainTextEdit_PSD_peaks box 520,70 500x190
tab_PSD_Inf pushButton_reset_peak push 880,270 140x30

tab_PSD_bar label_t_U text 0,0 240x30
tab_PSD_bar label_tab_background_8 panel 600,50 140x250
tab_PSD_bar label_Us_y_range_5 text 620,180 81x30
tab_PSD_bar label_Us_up_9 up 610,220 30x30
tab_PSD_bar doubleSpinBox_bar_y_1 spin 650,220 80x30
tab_PSD_bar label_Us_down_10 down 610,260 30x30
tab_PSD_bar doubleSpinBox_bar_y_0 spin 650,260 80x30
tab_PSD_bar label_tab_background_7 panel 750,50 270x130
tab_PSD_bar checkBox_fig_bar_legend check 760,60 120x30
tab_PSD_bar checkBox_fig_bar_axisX check 760,100 120x30
tab_PSD_bar checkBox_fig_bar_axisY check 760,140 120x30
tab_PSD_bar checkBox_fig_bar_axisXTitle check 890,100 120x30
tab_PSD_bar checkBox_fig_bar_axisYTitle check 890,140 120x30
tab_PSD_bar pushButton_copy_bar push 760,220 120x30
tab_PSD_bar pushButton_save_bar push 760,260 120x30
tab_PSD_bar label_Us_x_range_31 text 610,390 120x30
tab_PSD_bar lineEdit_error_S_E result 760,390 171x30
tab_PSD_bar label_Us_x_range_33 text 940,390 61x30

tab_PSD_smooth label_t_a text 0,0 240x30
tab_PSD_smooth label_tab_background_5 panel 600,50 140x250
tab_PSD_smooth label_Us_x_range_6 text 620,50 81x30
tab_PSD_smooth label_Us_up_12 up 610,90 30x30
tab_PSD_smooth doubleSpinBox_f_x_1 spin 650,90 80x30
tab_PSD_smooth label_Us_down_11 down 610,130 30x30
tab_PSD_smooth doubleSpinBox_f_x_0 spin 650,130 80x30
tab_PSD_smooth label_Us_y_range_6 text 620,180 81x30
tab_PSD_smooth label_Us_up_11 up 610,220 30x30
tab_PSD_smooth doubleSpinBox_f_y_1 spin 650,220 80x30
tab_PSD_smooth label_Us_down_12 down 610,260 30x30
tab_PSD_smooth doubleSpinBox_f_y_0 spin 650,260 80x30
tab_PSD_smooth label_tab_background_6 panel 750,50 270x130
tab_PSD_smooth checkBox_fig_f_legend check 760,60 120x30
tab_PSD_smooth checkBox_fig_f_axisX check 760,100 120x30
tab_PSD_smooth checkBox_fig_f_axisY check 760,140 120x30
tab_PSD_smooth checkBox_fig_f_axisXTitle check 890,100 120x30
tab_PSD_smooth checkBox_fig_f_axisYTitle check 890,140 120x30
tab_PSD_smooth pushButton_copy_f push 760,220 120x30
tab_PSD_smooth pushButton_save_f push 760,260 120x30

tab_PSD_accumulate label_t_S text 0,0 240x30
tab_PSD_accumulate label_tab_background_10 panel 600,50 140x250
tab_PSD_accumulate label_Us_x_range_7 text 620,50 81x30
tab_PSD_accumulate label_Us_up_14 up 610,90 30x30
tab_PSD_accumulate doubleSpinBox_acf_x_1 spin 650,90 80x30
tab_PSD_accumulate label_Us_down_13 down 610,130 30x30
tab_PSD_accumulate doubleSpinBox_acf_x_0 spin 650,130 80x30
tab_PSD_accumulate label_Us_y_range_7 text 620,180 81x30
tab_PSD_accumulate label_Us_up_13 up 610,220 30x30
tab_PSD_accumulate doubleSpinBox_acf_y_1 spin 650,220 80x30
tab_PSD_accumulate label_Us_down_14 down 610,260 30x30
tab_PSD_accumulate doubleSpinBox_acf_y_0 spin 650,260 80x30
tab_PSD_accumulate label_tab_background_9 panel 750,50 270x130
tab_PSD_accumulate checkBox_fig_acf_legend check 760,60 120x30
tab_PSD_accumulate checkBox_fig_acf_axisX check 760,100 120x30
tab_PSD_accumulate checkBox_fig_acf_axisY check 760,140 120x30
tab_PSD_accumulate checkBox_fig_acf_axisXTitle check 890,100 120x30
tab_PSD_accumulate checkBox_fig_acf_axisYTitle check 890,140 120x30
tab_PSD_accumulate pushButton_copy_acf push 760,220 120x30
tab_PSD_accumulate pushButton_save_acf push 760,260 120x30

tab_PSD_Numeric label_t_a_2 text 0,0 321x30
tab_PSD_Numeric label_tab_background_12 panel 600,50 140x250
tab_PSD_Numeric label_Us_x_range_8 text 620,50 81x30
tab_PSD_Numeric label_Us_up_15 up 610,90 30x30
tab_PSD_Numeric doubleSpinBox_N_x_1 spin 650,90 80x30
tab_PSD_Numeric label_Us_down_16 down 610,130 30x30
tab_PSD_Numeric doubleSpinBox_N_x_0 spin 650,130 80x30
tab_PSD_Numeric label_Us_y_range_8 text 620,180 81x30
tab_PSD_Numeric label_Us_up_16 up 610,220 30x30
tab_PSD_Numeric doubleSpinBox_N_y_1 spin 650,220 80x30
tab_PSD_Numeric label_Us_down_15 down 610,260 30x30
tab_PSD_Numeric doubleSpinBox_N_y_0 spin 650,260 80x30
tab_PSD_Numeric label_tab_background_11 panel 750,50 270x130
tab_PSD_Numeric checkBox_fig_N_legend check 760,60 120x30
tab_PSD_Numeric checkBox_fig_N_axisX check 760,100 120x30
tab_PSD_Numeric checkBox_fig_N_axisY check 760,140 120x30
tab_PSD_Numeric checkBox_fig_N_axisXTitle check 890,100 120x30
tab_PSD_Numeric checkBox_fig_N_axisYTitle check 890,140 120x30
tab_PSD_Numeric pushButton_copy_N push 760,220 120x30
tab_PSD_Numeric pushButton_save_N push 760,260 120x30

tab_rand_range label_t_T_2 text 0,0 240x30
tab_rand_range label_Us_x_range_38 text 0,50 200x30
tab_rand_range lineEdit_range_fraction result 200,50 200x30
tab_rand_range label_Us_x_range_39 text 410,50 61x30
tab_rand_range label_t_Re_2 text 0,110 240x30
tab_rand_range label_Us_x_range_36 text 10,140 81x30
tab_rand_range label_Us_x_range_40 text 10,180 81x30
tab_rand_range label_Us_up_50 up 210,180 30x30
tab_rand_range doubleSpinBox_target_range_max_rand_r spin 250,180 160x30
tab_rand_range label_Us_x_range_37 text 10,220 81x30
tab_rand_range label_Us_down_25 down 210,220 30x30
tab_rand_range doubleSpinBox_target_range_min_rand_r spin 250,220 160x30
tab_rand_range toolButton_rand_cal tool 330,260 80x30
tab_rand_range label_Us_x_range_41 text 510,50 200x30
tab_rand_range plainTextEdit_rand_range box 510,90 500x340

tab_Sm label_t_T text 0,0 240x30
tab_Sm label_Us_x_range_27 text 0,50 200x30
tab_Sm lineEdit_range_Sm result 200,50 200x30
tab_Sm label_Us_x_range_28 text 410,50 61x30
tab_Sm label_t_Re text 0,110 240x30
tab_Sm label_Us_x_range_29 text 10,140 81x30
tab_Sm label_Us_x_range_30 text 10,180 81x30
tab_Sm label_Us_up_49 up 210,180 30x30
tab_Sm doubleSpinBox_target_range_max_sm spin 250,180 160x30
tab_Sm label_Us_x_range_32 text 10,220 81x30
tab_Sm label_Us_down_22 down 210,220 30x30
tab_Sm doubleSpinBox_target_range_min_sm spin 250,220 160x30
tab_Sm toolButton_Sm_cal tool 330,260 80x30
tab_Sm label_Us_x_range_42 text 510,50 200x30
tab_Sm plainTextEdit_sm_range box 510,90 500x340

tab_PREP tabWidget_PREP subtabs 10,50 1020x610
tab_PREP pushButton_keypoint_1 push 470,10 80x30
tab_PREP pushButton_load_1 push 560,10 80x30
tab_PREP pushButton_save_1 push 650,10 80x30
tab_PREP label_tab_background_3 panel 0,80 1040x580

tab_PREP_inf label_t_T_4 text 0,0 501x30
tab_PREP_inf plainTextEdit_PREP_inf box 10,40 500x390
tab_PREP_inf label_tab_background_13 panel 520,40 500x180
tab_PREP_inf label_Us_x_range_9 text 530,50 181x30
tab_PREP_inf label_Us_x_range_43 text 530,90 131x30
tab_PREP_inf doubleSpinBox_change_rotating_speed spin 770,90 160x30
tab_PREP_inf label_Us_x_range_44 text 530,130 141x30
tab_PREP_inf doubleSpinBox_change_bar_diameter spin 770,130 160x30
tab_PREP_inf toolButton_change_calculate tool 810,170 120x30
tab_PREP_inf label_tab_background_14 panel 520,230 500x201
tab_PREP_inf label_Us_x_range_10 text 530,240 181x30
tab_PREP_inf label_Us_x_range_11 text 550,270 200x30
tab_PREP_inf label_Us_x_range_13 text 780,270 120x30
tab_PREP_inf label_Us_up_18 up 540,310 30x30
tab_PREP_inf doubleSpinBox_change_rotating_speed_max spin 580,310 160x30
tab_PREP_inf label_Us_up_19 up 770,310 30x30
tab_PREP_inf doubleSpinBox_change_range_max spin 810,310 80x30
tab_PREP_inf label_Us_down_17 down 540,350 30x30
tab_PREP_inf doubleSpinBox_change_rotating_speed_min spin 580,350 160x30
tab_PREP_inf label_Us_down_19 down 770,350 30x30
tab_PREP_inf doubleSpinBox_change_range_min spin 810,350 80x30
tab_PREP_inf toolButton_change_match tool 810,390 120x30
tab_PREP_inf plainTextEdit_PREP_match box 10,440 1000x130

tab_MoltenPool label_t_T_5 text 0,0 240x30
tab_MoltenPool label_tab_background_16 panel 600,50 140x250
tab_MoltenPool label_Us_x_range_14 text 620,50 81x30
tab_MoltenPool label_Us_up_20 up 610,90 30x30
tab_MoltenPool doubleSpinBox_pool_x_1 spin 650,90 80x30
tab_MoltenPool label_Us_down_18 down 610,130 30x30
tab_MoltenPool doubleSpinBox_pool_x_0 spin 650,130 80x30
tab_MoltenPool label_Us_y_range_9 text 620,180 81x30
tab_MoltenPool label_Us_up_17 up 610,220 30x30
tab_MoltenPool doubleSpinBox_pool_y_1 spin 650,220 80x30
tab_MoltenPool label_Us_down_20 down 610,260 30x30
tab_MoltenPool doubleSpinBox_pool_y_0 spin 650,260 80x30
tab_MoltenPool label_tab_background_15 panel 750,50 270x130
tab_MoltenPool checkBox_fig_pool_legend check 760,60 120x30
tab_MoltenPool checkBox_fig_pool_axisX check 760,100 120x30
tab_MoltenPool checkBox_fig_pool_axisY check 760,140 120x30
tab_MoltenPool checkBox_fig_pool_axisXTitle check 890,100 120x30
tab_MoltenPool checkBox_fig_pool_axisYTitle check 890,140 120x30
tab_MoltenPool pushButton_copy_pool push 760,220 120x30
tab_MoltenPool pushButton_save_pool push 760,260 120x30
tab_MoltenPool toolButton_molten_pool_cal tool 890,390 120x30
tab_MoltenPool label_tab_background_22 panel 600,439 420x130
tab_MoltenPool label_Us_x_range_45 text 610,450 141x30
tab_MoltenPool doubleSpinBox_molten_pool_depth spin 850,450 160x30
tab_MoltenPool label_Us_x_range_46 text 610,490 141x30
tab_MoltenPool doubleSpinBox_melting_rate spin 850,490 160x30
tab_MoltenPool label_Us_x_range_47 text 610,530 141x30
tab_MoltenPool doubleSpinBox_viscosity spin 850,530 160x30
tab_MoltenPool label_Us_x_range_49 text 10,450 200x30
tab_MoltenPool lineEdit_pool_thickness result 210,450 200x30
tab_MoltenPool label_Us_x_range_48 text 420,450 61x30

tab_SoftenLayer label_t_T_6 text 0,0 240x30
tab_SoftenLayer label_Us_x_range_55 text 0,50 200x30
tab_SoftenLayer lineEdit_cstress result 200,50 200x30
tab_SoftenLayer label_Us_x_range_51 text 410,50 61x30
tab_SoftenLayer label_t_Re_3 text 0,110 240x30
tab_SoftenLayer label_Us_x_range_50 text 10,140 81x30
tab_SoftenLayer label_Us_x_range_52 text 10,180 81x30
tab_SoftenLayer label_Us_up_51 up 210,180 30x30
tab_SoftenLayer doubleSpinBox_root_max spin 250,180 160x30
tab_SoftenLayer label_Us_x_range_53 text 10,220 81x30
tab_SoftenLayer label_Us_down_26 down 210,220 30x30
tab_SoftenLayer doubleSpinBox_root_min spin 250,220 160x30
tab_SoftenLayer toolButton_soften tool 330,260 80x30
tab_SoftenLayer label_Us_x_range_54 text 510,50 200x30
tab_SoftenLayer plainTextEdit_centrifugal_stress box 510,90 500x340

tab_PSDFitting label_t_T_7 text 0,0 240x30
tab_PSDFitting toolButton_fitting_calculate tool 610,10 120x30
tab_PSDFitting toolButton_fitting_stop tool 740,10 120x30
tab_PSDFitting label_tab_background_17 panel 600,50 420x50
tab_PSDFitting label_t_T_8 text 610,60 180x30
tab_PSDFitting comboBox_cpu_logic combo 850,60 160x30
tab_PSDFitting label_tab_background_18 panel 600,110 420x291
tab_PSDFitting label_t_T_9 text 610,120 180x30
tab_PSDFitting comboBox_peak_count combo 850,120 160x30
tab_PSDFitting label_t_T_10 text 610,160 180x30
tab_PSDFitting comboBox_peak_mode combo 850,160 160x30
tab_PSDFitting label_Us_x_range_12 text 610,200 81x30
tab_PSDFitting label_Us_up_21 up 890,200 30x30
tab_PSDFitting doubleSpinBox_fitting_max spin 930,200 80x30
tab_PSDFitting label_Us_down_21 down 890,240 30x30
tab_PSDFitting doubleSpinBox_fitting_min spin 930,240 80x30
tab_PSDFitting label_Us_x_range_57 text 610,280 200x30
tab_PSDFitting doubleSpinBox_fitting_shape spin 849,280 160x30
tab_PSDFitting label_Us_x_range_58 text 610,320 200x30
tab_PSDFitting doubleSpinBox_fitting_shape_evolve spin 850,320 160x30
tab_PSDFitting label_Us_x_range_59 text 610,360 200x30
tab_PSDFitting doubleSpinBox_fitting_shape_evolve_count spin 930,360 80x30
tab_PSDFitting label_tab_background_19 panel 600,410 420x40
tab_PSDFitting progressBar_fitting progress 610,420 360x20

tab_vibration label_tab_background_20 panel 600,50 140x250
tab_vibration label_Us_x_range_15 text 620,50 81x30
tab_vibration label_Us_up_22 up 610,90 30x30
tab_vibration doubleSpinBox_vibration_t_1 spin 650,90 80x30
tab_vibration label_Us_down_23 down 610,130 30x30
tab_vibration doubleSpinBox_vibration_t_0 spin 650,130 80x30
tab_vibration label_Us_y_range_10 text 620,180 81x30
tab_vibration label_Us_up_23 up 610,220 30x30
tab_vibration doubleSpinBox_vibration_f_1 spin 650,220 80x30
tab_vibration label_Us_down_24 down 610,260 30x30
tab_vibration doubleSpinBox_vibration_f_0 spin 650,260 80x30
tab_vibration label_tab_background_23 panel 750,50 270x130
tab_vibration checkBox_fig_vib_legend check 760,60 120x30
tab_vibration checkBox_fig_vib_axisX check 760,100 120x30
tab_vibration checkBox_fig_vib_axisY check 760,140 120x30
tab_vibration checkBox_fig_vib_axisXTitle check 890,100 120x30
tab_vibration checkBox_fig_vib_axisYTitle check 890,140 120x30
tab_vibration pushButton_copy_vib push 760,220 120x30
tab_vibration pushButton_save_vib push 760,260 120x30
tab_vibration toolButton_vibration_cal tool 890,260 120x30
tab_vibration plainTextEdit_vibration box 10,440 580x120
tab_vibration label_tab_background_21 panel 600,310 420x250
tab_vibration label_Us_x_range_56 text 610,320 141x30
tab_vibration doubleSpinBox_vibration_density spin 850,320 160x30
tab_vibration label_Us_x_range_60 text 610,360 141x30
tab_vibration doubleSpinBox_vibration_E spin 850,360 160x30
tab_vibration label_Us_x_range_61 text 610,400 141x30
tab_vibration doubleSpinBox_vibration_length spin 850,400 160x30
tab_vibration label_Us_x_range_62 text 610,440 141x30
tab_vibration doubleSpinBox_vibration_diameter spin 850,440 160x30
tab_vibration label_Us_x_range_63 text 610,480 141x30
tab_vibration doubleSpinBox_vibration_Ql spin 850,480 160x30
tab_vibration label_Us_x_range_64 text 610,520 141x30
tab_vibration doubleSpinBox_vibration_rotatingSpeed spin 850,520 160x30

tab_VA tabWidget_VA subtabs 10,50 1020x600
tab_VA pushButton_keypoint_2 push 470,10 80x30
tab_VA pushButton_load_2 push 560,10 80x30
tab_VA pushButton_save_2 push 650,10 80x30
tab_VA label_tab_background_4 panel 0,80 1040x580

tab_2DPacking label text 0,0 240x30
tab_2DPacking label_tab_background_24 panel 520,40 500x240
tab_2DPacking label_t_Re_4 text 530,50 240x30
tab_2DPacking label_Us_x_range_65 text 540,80 81x30
tab_2DPacking label_Us_x_range_66 text 540,120 81x30
tab_2DPacking label_Us_up_52 up 740,120 30x30
tab_2DPacking doubleSpinBox_target_range_max_rand_r_2 spin 780,120 160x30
tab_2DPacking label_Us_x_range_67 text 540,160 81x30
tab_2DPacking label_Us_down_28 down 740,160 30x30
tab_2DPacking doubleSpinBox_target_range_min_rand_r_2 spin 780,160 160x30
tab_2DPacking pushButton_copy_2DView push 690,200 120x30
tab_2DPacking toolButton_2DView_cal tool 820,200 120x30
tab_2DPacking pushButton_save_2DView push 690,240 120x30

tab_Sieving label_t_Us text 0,0 240x30
tab_Sieving label_tab_background_25 panel 589,40 430x530
tab_Sieving label_t_Re_5 text 600,50 240x30
tab_Sieving label_Us_x_range_70 text 610,80 81x30
tab_Sieving label_Us_x_range_69 text 610,120 81x30
tab_Sieving label_Us_up_53 up 810,120 30x30
tab_Sieving doubleSpinBox_single_sieving_max spin 850,120 160x30
tab_Sieving label_Us_x_range_68 text 610,160 81x30
tab_Sieving label_Us_down_29 down 810,160 30x30
tab_Sieving doubleSpinBox_single_sieving_min spin 850,160 160x30
tab_Sieving label_t_Re_6 text 600,210 240x30
tab_Sieving label_Us_x_range_71 text 610,250 81x30
tab_Sieving doubleSpinBox_single_sieving_mesh_size spin 850,250 160x30
tab_Sieving label_Us_x_range_72 text 610,290 181x30
tab_Sieving doubleSpinBox_single_sieving_mesh_size_std_sigma spin 850,290 160x30
tab_Sieving label_Us_x_range_74 text 610,330 181x30
tab_Sieving doubleSpinBox_single_sieving_mesh_string_diameter spin 850,330 160x30
tab_Sieving label_Us_x_range_75 text 610,370 181x30
tab_Sieving doubleSpinBox_single_sieving_mesh_hole_count spin 850,370 160x30
tab_Sieving label_t_Re_7 text 600,410 240x30
tab_Sieving label_Us_x_range_73 text 610,450 81x30
tab_Sieving doubleSpinBox_single_sieving_frequency spin 850,450 160x30
tab_Sieving pushButton_copy_singleSieving push 760,490 120x30
tab_Sieving toolButton_singleSieving_cal tool 890,490 120x30
tab_Sieving pushButton_save_singleSieving push 760,530 120x30
tab_Sieving label_tab_background_27 panel 0,430 581x141
tab_Sieving label_Us_x_range_16 text 20,450 81x30
tab_Sieving label_Us_up_24 up 10,490 30x30
tab_Sieving doubleSpinBox_singleSieving_range_max spin 50,490 80x30
tab_Sieving label_Us_down_27 down 10,530 30x30
tab_Sieving doubleSpinBox_singleSieving_range_min spin 50,530 80x30
tab_Sieving label_Us_y_range_11 text 180,450 81x30
tab_Sieving label_Us_up_25 up 170,490 30x30
tab_Sieving doubleSpinBox_singleSieving_f_max spin 210,490 80x30
tab_Sieving label_Us_down_30 down 170,530 30x30
tab_Sieving doubleSpinBox_singleSieving_f_min spin 210,530 80x30
tab_Sieving checkBox_fig_singleSieving_legend check 310,450 120x30
tab_Sieving checkBox_fig_singleSieving_axisX check 310,490 120x30
tab_Sieving checkBox_fig_singleSieving_axisY check 310,530 120x30
tab_Sieving checkBox_fig_singleSieving_axisXTitle check 440,490 120x30
tab_Sieving checkBox_fig_singleSieving_axisYTitle check 440,530 120x30

tab_ParametersEdit label_abstract_10 abstract 10,10 121x30
tab_ParametersEdit lineEdit_project_name project 140,10 230x30
tab_ParametersEdit pushButton_run push 380,10 80x30
tab_ParametersEdit pushButton_keypoint_3 push 470,10 80x30
tab_ParametersEdit pushButton_load_3 push 560,10 80x30
tab_ParametersEdit pushButton_save_3 push 650,10 80x30
tab_ParametersEdit pushButton_new push 950,10 80x30
tab_ParametersEdit label_tab_background_29 panel 0,50 780x80
tab_ParametersEdit label_abstract_2 abstract 10,60 80x30
tab_ParametersEdit lineEdit_project_material project 10,90 180x30
tab_ParametersEdit label_abstract_3 abstract 200,60 80x30
tab_ParametersEdit lineEdit_project_time project 200,90 351x30
tab_ParametersEdit label_abstract_4 abstract 560,60 80x30
tab_ParametersEdit lineEdit_project_modeCode project 560,90 210x30
tab_ParametersEdit label_tab_background_26 panel 0,140 780x520
tab_ParametersEdit scrollArea scroll 10,150 760x500
tab_ParametersEdit label_tab_background_28 panel 790,50 250x610
tab_ParametersEdit label_abstract_9 abstract 800,60 231x30
tab_ParametersEdit lineEdit_project_ID project 800,90 230x30
tab_ParametersEdit label_abstract abstract 800,150 111x30
tab_ParametersEdit lineEdit_abstract project 800,180 230x30
tab_ParametersEdit label_abstract_5 abstract 800,220 231x30
tab_ParametersEdit lineEdit_project_material_abstract project 800,250 230x30
tab_ParametersEdit label_abstract_6 abstract 800,300 231x30
tab_ParametersEdit lineEdit_project_process_abstract project 800,330 230x30
tab_ParametersEdit label_abstract_7 abstract 800,380 231x30
tab_ParametersEdit lineEdit_project_thermal_abstract project 800,410 230x30
tab_ParametersEdit label_abstract_8 abstract 800,460 231x30
tab_ParametersEdit lineEdit_project_ranges_abstract project 800,490 230x30
scrollArea scrollAreaWidgetContents content 0,0 740x2000

tab_ranges widget_ranges ranges 0,0 800x600
)";

// Pages: tab widget, index, page, title.
inline const char *const kFormPages = R"(
tabWidget 0 tab_PSD Size Distribution
tabWidget 1 tab_PREP PREP Study
tabWidget 2 tab_VA Virtual Analysis
tabWidget 3 tab_ParametersEdit Parameters Edit
tabWidget 4 tab_ranges Ranges
tabWidget_PSD 0 tab_PSD_Inf PSD-Inf
tabWidget_PSD 1 tab_PSD_bar PSD-Ranges
tabWidget_PSD 2 tab_PSD_smooth PSD-Smooth
tabWidget_PSD 3 tab_PSD_accumulate AC-PSD
tabWidget_PSD 4 tab_PSD_Numeric PSD-Numeric
tabWidget_PSD 5 tab_rand_range Rand Range
tabWidget_PSD 6 tab_Sm Sm
tabWidget_PREP 0 tab_PREP_inf PREP Inf
tabWidget_PREP 1 tab_MoltenPool Molten Pool
tabWidget_PREP 2 tab_SoftenLayer Soften Layer
tabWidget_PREP 3 tab_PSDFitting PSD Fitting
tabWidget_PREP 4 tab_vibration Vibration
tabWidget_VA 0 tab_2DPacking 2D View
tabWidget_VA 1 tab_Sieving Sieving
)";

// Spin boxes: name, decimals, minimum, maximum, step, default, suffix
// ("-" for no suffix call, "''" for an empty one).
inline const char *const kFormSpinBoxes = R"(
doubleSpinBox_bar_y_1 2 0 100 10 100 -
doubleSpinBox_bar_y_0 2 0 100 10 0 -
doubleSpinBox_f_x_1 2 0 1000 10 500 -
doubleSpinBox_f_x_0 2 0 1000 10 0 -
doubleSpinBox_f_y_1 2 0 100000 100 30000 -
doubleSpinBox_f_y_0 2 0 100000 100 0 -
doubleSpinBox_acf_x_1 4 0 1000 10 500 -
doubleSpinBox_acf_x_0 4 0 1000 10 0 -
doubleSpinBox_acf_y_1 2 0 1 0.1 1 -
doubleSpinBox_acf_y_0 2 0 1 0.1 0 -
doubleSpinBox_N_x_1 4 0 1000 10 500 -
doubleSpinBox_N_x_0 4 0 1000 10 0 -
doubleSpinBox_N_y_1 2 0 10000 10 120 -
doubleSpinBox_N_y_0 2 0 10000 10 0 -
doubleSpinBox_target_range_max_rand_r 4 0 1000 10 100 um
doubleSpinBox_target_range_min_rand_r 4 0 1000 10 0 um
doubleSpinBox_target_range_max_sm 4 0 1000 10 100 um
doubleSpinBox_target_range_min_sm 4 0 1000 10 0 um
doubleSpinBox_target_range_max_rand_r_2 4 0 1000 10 100 um
doubleSpinBox_target_range_min_rand_r_2 4 0 1000 10 0 um
doubleSpinBox_single_sieving_max 4 0 1000 10 150 um
doubleSpinBox_single_sieving_min 4 0 1000 10 0 um
doubleSpinBox_single_sieving_mesh_size 4 0 1000 10 100 um
doubleSpinBox_single_sieving_mesh_size_std_sigma 4 0 1000 10 10 um
doubleSpinBox_single_sieving_mesh_string_diameter 4 1 1000 1 40 um
doubleSpinBox_single_sieving_mesh_hole_count 0 1000 10000 1 1000 ''
doubleSpinBox_single_sieving_frequency 1 0 1000000000 10 1000 ''
doubleSpinBox_singleSieving_range_max 2 0 1000 10 400 -
doubleSpinBox_singleSieving_range_min 2 0 1000 10 0 -
doubleSpinBox_singleSieving_f_max 2 0 100000 100 30000 -
doubleSpinBox_singleSieving_f_min 2 0 100000 100 0 -
doubleSpinBox_change_rotating_speed 0 0 120000 1000 30000 rpm
doubleSpinBox_change_bar_diameter 1 0 100 1 50 mm
doubleSpinBox_change_rotating_speed_max 0 0 120000 1000 60000 rpm
doubleSpinBox_change_rotating_speed_min 0 0 120000 1000 10000 rpm
doubleSpinBox_change_range_max 2 0 1000 10 50 -
doubleSpinBox_change_range_min 2 0 1000 1 0 -
doubleSpinBox_pool_x_1 2 -200 200 10 60 -
doubleSpinBox_pool_x_0 2 -200 200 10 -60 -
doubleSpinBox_pool_y_1 1 -100 100 1 0 -
doubleSpinBox_pool_y_0 1 -100 100 1 -40 -
doubleSpinBox_molten_pool_depth 2 0 100 1 0 mm
doubleSpinBox_melting_rate 2 0 200 1 0 mm/min
doubleSpinBox_viscosity 2 0 200 1 0 mPa*s
doubleSpinBox_root_max 2 0 100 1 100 mm
doubleSpinBox_root_min 2 0 100 1 0 mm
doubleSpinBox_fitting_max 4 0 1000 10 270 -
doubleSpinBox_fitting_min 4 0 1000 10 30 -
doubleSpinBox_fitting_shape 4 0 20 0.1 5 -
doubleSpinBox_fitting_shape_evolve 4 0 5 0.1 1.1 -
doubleSpinBox_fitting_shape_evolve_count 0 0 10 1 3 -
doubleSpinBox_vibration_t_1 4 0 3600 10 1200 -
doubleSpinBox_vibration_t_0 4 0 1000 10 0 -
doubleSpinBox_vibration_f_1 2 0 20000 10 4000 -
doubleSpinBox_vibration_f_0 2 0 10000 10 0 -
doubleSpinBox_vibration_density 2 0 50 0.1 4.51 g/cm3
doubleSpinBox_vibration_E 2 0 500 1 110 GPa
doubleSpinBox_vibration_length 2 0 1000 1 700 mm
doubleSpinBox_vibration_diameter 2 0 1000 1 75 mm
doubleSpinBox_vibration_Ql 2 0 1000 1 30 mm/min
doubleSpinBox_vibration_rotatingSpeed 2 0 120000 1000 20000 rpm
)";
