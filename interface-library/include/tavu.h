/* tavu.dll: the medical-insurance interface for hospital and pharmacy programs. docs/exports.md has the details.
 *
 * Inputs are zero-terminated GBK; a null pointer is the empty text.
 * Outputs are buffers of TAVU_TEXT_SIZE bytes. Each receives a length byte and that many bytes of GBK, with no
 * terminating zero; a null pointer is skipped. Most functions end with po_fhz, "1" for success, and the message po_msg.
 * Any other po_fhz is a failure: mostly "-1", but card reads, payments and tavu_call have more, "0" among them.
 * Each function has result codes of its own: the one for success is given with it.
 * Call one function at a time. */
#ifndef TAVU_H
#define TAVU_H

#include <windows.h>

#include <oleauto.h>

#define TAVU_TEXT_SIZE 256

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Session ---- */

/* Logs an operator in and opens the link to the center message server. Success: 1. */
int __stdcall hisLogin(const char* operID, const char* operpsw, char* po_orgid, char* po_orgname, char* po_userbh,
                       char* po_opername, char* po_xxtbz, char* po_xtjgdm, char* po_orgid_old, char* userbh_old,
                       char* PO_FHZ, char* PO_MSG);

/* Logs an operator in, and fetches the regions that the organisation may use. Success: 0. */
int __stdcall database_connect(const char* operID, const char* operpsw, const char* servername);

/* Logs the operator out. */
int __stdcall database_disconnect(void);

/* Says whether a region is on the new server, which all are. Success: 1. */
int __stdcall isNewServer(const char* Pi_xzqh, char* aIsNewServer, char* po_fhz, char* po_msg);

/* Changes the operator's password. Success: 1. */
int __stdcall mmxg(const char* old_password, const char* new_password, const char* new_password_cf, char* po_fhz,
                   char* po_msg);

/* Sets the operator's default login region. Success: 1. */
int __stdcall szMrdlqx(const char* pi_aaz107, const char* pi_bae001, char* po_fhz, char* po_msg);

/* Gives the last error. */
int __stdcall cwdm(const char* s_cwdm, char* po_cwxx);

/* ---- Persons and inpatient stays ---- */

/* Gets an insured person's data. Success: 1. */
int __stdcall hqgrjbzl(const char* pi_sfbz, const char* pi_crbz, const char* Pi_xzqh, char* po_grshbzh, char* po_xm,
                       char* po_xb, char* po_csny, char* po_zglb, char* po_lxdz, char* po_lxdh, char* po_sfzh,
                       char* po_sznl, char* po_dwmc, char* po_cbzt, char* po_grzhye, char* po_ybtszt, char* po_ybbxztsm,
                       char* po_fhz, char* po_msg);

/* Registers an inpatient stay. Success: 1. */
int __stdcall zydj_new(const char* pi_sfbz, const char* pi_crbz, const char* pi_xzqh, const char* pi_yybh,
                       const char* pi_yllb, const char* pi_ryrq, const char* pi_icd10, const char* pi_icd10_2,
                       const char* pi_icd10_3, const char* pi_ryzd, const char* pi_zybq, const char* pi_cwh,
                       const char* pi_yyzyh, const char* pi_jbr, char* po_zyh, char* po_spbh, char* po_bnyzycs,
                       char* po_bntcyzfje, char* po_bntckzfje, char* po_fhz, char* po_msg, const char* pi_jzlb);

/* Registers an inpatient stay, with no kind of visit. Success: 1. */
int __stdcall zydj(const char* pi_sfbz, const char* pi_crbz, const char* pi_xzqh, const char* pi_yybh,
                   const char* pi_yllb, const char* pi_ryrq, const char* pi_icd10, const char* pi_icd10_2,
                   const char* pi_icd10_3, const char* pi_ryzd, const char* pi_zybq, const char* pi_cwh,
                   const char* pi_yyzyh, const char* pi_jbr, char* po_zyh, char* po_spbh, char* po_bnyzycs,
                   char* po_bntcyzfje, char* po_bntckzfje, char* po_fhz, char* po_msg);

/* Amends the registration of a stay. Success: 1. */
int __stdcall zyzlxgall(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_ryrq,
                        const char* pi_icd10, const char* pi_icd10_2, const char* pi_icd10_3, const char* pi_ryzd,
                        const char* pi_zybq, const char* pi_cwh, const char* pi_yyzyh, char* po_fhz, char* po_msg);

/* Works out a stay's settlement without booking it. Success: 0. */
int __stdcall fyyjs_new(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                        const char* pi_czy, const char* pi_cyrq, char* PO_FYZE, char* PO_TCZF, char* po_bczf,
                        char* po_zxjj, char* PO_GWYBT, char* PO_GWYBZ, char* Po_qtzf, char* PO_ZHZF, char* PO_XJZF,
                        char* PO_qfje, char* PO_DJH, char* Po_bz, char* po_fhz, char* po_msg);

/* The same as fyyjs_new, with a fixed short remark. Success: 0. */
int __stdcall fyyjs_new_less(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                             const char* pi_czy, const char* pi_cyrq, char* PO_FYZE, char* PO_TCZF, char* po_bczf,
                             char* po_zxjj, char* PO_GWYBT, char* PO_GWYBZ, char* Po_qtzf, char* PO_ZHZF, char* PO_XJZF,
                             char* PO_qfje, char* PO_DJH, char* Po_bz, char* po_fhz, char* po_msg);

/* Settles a stay at discharge. Success: 0. */
int __stdcall fyjs_new(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                       const char* pi_czy, const char* pi_cyrq, const char* Pi_cyqk, const char* pi_icd10,
                       const char* pi_icd10_2, const char* pi_icd10_3, const char* Pi_cyzd, char* PO_FYZE,
                       char* PO_TCZF, char* PO_BCZF, char* PO_ZXJJ, char* PO_GWYBT, char* PO_GWYBZ, char* PO_QTZF,
                       char* PO_ZHZF, char* PO_XJZF, char* PO_qfje, char* PO_DJH, char* po_bz, char* po_fhz,
                       char* po_msg);

/* The same as fyjs_new, with a fixed short remark. Success: 0. */
int __stdcall fyjs_new_less(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                            const char* pi_czy, const char* pi_cyrq, const char* Pi_cyqk, const char* pi_icd10,
                            const char* pi_icd10_2, const char* pi_icd10_3, const char* Pi_cyzd, char* PO_FYZE,
                            char* PO_TCZF, char* PO_BCZF, char* PO_ZXJJ, char* PO_GWYBT, char* PO_GWYBZ, char* PO_QTZF,
                            char* PO_ZHZF, char* PO_XJZF, char* PO_qfje, char* PO_DJH, char* po_bz, char* po_fhz,
                            char* po_msg);

/* Gets the result of a stay's settlement. Success: 1. */
int __stdcall hqfyjsjg_new(const char* pi_fwjgh, const char* PI_ZYH, const char* pi_xzqh, char* PO_TCZF, char* po_bczf,
                           char* po_zxjj, char* pO_GWYBT, char* PO_GWYBZ, char* po_qtzf, char* PO_ZHZF, char* PO_XJZF,
                           char* PO_QFJE, char* PO_JSRQ, char* po_bz, char* PO_FHZ, char* PO_MSG);

/* The same as hqfyjsjg_new, with a fixed short remark. Success: 1. */
int __stdcall hqfyjsjg_new_less(const char* pi_fwjgh, const char* PI_ZYH, const char* pi_xzqh, char* PO_TCZF,
                                char* po_bczf, char* po_zxjj, char* pO_GWYBT, char* PO_GWYBZ, char* po_qtzf,
                                char* PO_ZHZF, char* PO_XJZF, char* PO_QFJE, char* PO_JSRQ, char* po_bz, char* PO_FHZ,
                                char* PO_MSG);

/* Cancels a settlement. Success: 1. */
int __stdcall qxjs(const char* pi_xzqh, const char* pi_fwjgh, const char* pi_zyh, const char* pi_djh,
                   const char* pi_qxcd, const char* pi_jbr, char* po_knbz, char* po_fhz, char* po_msg);

/* Registers a transfer to another hospital. Success: 1. */
int __stdcall zhuanYuanDj(const char* pi_zydjXml, char* po_bae007, char* po_fhz, char* po_msg);

/* ---- Charges ---- */

/* Checks a visit's charge file and uploads it in batches. A refused file leaves po_pch as it was. Success: 1. */
int __stdcall xmlcfmxcs(const char* pi_jzjlh, const char* pi_xzqh, char* po_pch, char* po_fhz, char* po_msg);

/* Gets the numbers of a visit's uploads. Success: 0. */
int __stdcall fypcxxcx(const char* pi_jzjlh, const char* pi_xzqh, char* po_pch, char* po_fhz, char* po_msg);

/* Confirms an upload. Success: 0. */
int __stdcall fypcxxqr(const char* pi_jzjlh, const char* pi_xzqh, const char* pi_pch, const char* Pi_qrlx,
                       const char* pi_jbr, char* po_fhz, char* po_msg);

/* Deletes an upload. Success: 1. */
int __stdcall cfmxplsc(const char* pi_jzjlh, const char* pi_pch, const char* pi_xzqh, char* po_fhz, char* po_msg);

/* Lists a visit's uploaded charges in a result file. Success: 0. */
int __stdcall xmlycscfmxcx(const char* pi_jzjlh, const char* pi_xzqh, char* po_fhz, char* po_msg);

/* Lists the organisation's settlements of a period in a result file. Success: 0. */
int __stdcall xmljsxxcx(const char* pi_jsksrq, const char* pi_jszzrq, const char* pi_xzqh, char* po_fhz, char* po_msg);

/* Books a summary of inpatient fees. Success: 1. */
int __stdcall zyfyHz(const char* pi_aaz107, const char* pi_bae001, const char* pi_aaz216, const char* pi_AKA042,
                     const char* pi_cka549, const char* pi_jbr, char* po_jjywh, char* po_fhz, char* po_msg);

/* Submits medicine information for review. Success: 1. */
int __stdcall xzypAndxyzpSh(const char* pi_ypxxXml, const char* pi_shlb, char* po_fhz, char* po_msg);

/* ---- Cards ---- */

/* Reads the card, verifies its PIN if it is of the province, and gets its holder's data. Success: 1. */
int __stdcall ReadCardInfo(int pi_ReaderPort, const char* pi_CardPasswd, char* po_dwmc, char* po_Cardid, char* po_Sfzhm,
                           char* po_Name, char* po_Sex, char* po_Folk, char* po_BirthPlace, char* po_BirthDate,
                           char* po_Acntbalance, char* po_fhz, char* po_msg);

/* The same as ReadCardInfo, as an identity check. Success: 1. */
int __stdcall ReadCardInfo_sfrd(int pi_ReaderPort, const char* pi_CardPasswd, char* po_dwmc, char* po_Cardid,
                                char* po_Sfzhm, char* po_Name, char* po_Sex, char* po_Folk, char* po_BirthPlace,
                                char* po_BirthDate, char* po_Acntbalance, char* po_fhz, char* po_msg);

/* Verifies the card's PIN. The message is bare bytes, written only on failure. Success: 0. */
int __stdcall iPInputPIN(int iReaderHandle, const char* szPasswd, char* po_msg);

/* Changes the card's PIN. The message is bare bytes, written only on failure. Success: 0. */
int __stdcall iPChangePIN(const char* v_Oldpassword, const char* v_Newpassword, char* po_msg);

/* Reports a card's temporary loss to the card authority. Success: 1. */
int __stdcall ReportLossCard(const char* Pi_Ickh, const char* Pi_Grbh, const char* Pi_Gmsfhm, const char* Pi_Sbr,
                             const char* Pi_Sbrsfhm, const char* Pi_Jbr, const char* Pi_Yjjg, const char* Pi_Bz,
                             char* po_fhz, char* po_msg);

/* Reports a card's temporary loss to the employee service. Success: 1. */
int __stdcall Ick_Lsgs(const char* Pi_Ickh, const char* Pi_Grbh, const char* Pi_Gmsfhm, const char* Pi_Sbr,
                       const char* Pi_Sbrsfhm, const char* Pi_Jbr, const char* Pi_Yjjg, const char* Pi_Bz, char* po_fhz,
                       char* po_msg);

/* ---- Payments ---- */

/* Pays from the account of the card in the reader. Success: 1. */
int __stdcall hkgl(int pi_ReaderPort, const char* pi_CardPasswd, const char* pi_fyze, const char* pi_hklb,
                   const char* pi_jbr, char* Po_hklsh, char* po_zhzfje, char* po_zfzfje, char* po_fhz, char* po_msg);

/* Pays from the account of a card that the host names. Success: 1. */
int __stdcall hkgl_fntbiz(const char* pi_Cardid, const char* pi_fyze, const char* pi_hklb, const char* pi_jbr,
                          const char* pi_aac002_card, const char* pi_aac003_card, char* Po_hklsh, char* po_zhzfje,
                          char* po_zfzfje, char* po_fhz, char* po_msg);

/* Shows the scan-to-pay window. The outcome is in po_fhz. */
int __stdcall hkgl_scan(const char* pi_fyze, const char* pi_hklb, const char* pi_jbr, char* Po_hklsh, char* po_zhzfje,
                        char* po_zfzfje, char* po_xm, char* po_kh, char* po_zhye, char* po_fhz, char* po_msg);

/* Shows the organisation's QR code. The outcome is in po_fhz. */
int __stdcall hkgl_barcode(const char* pi_fyze, const char* pi_hklb, const char* pi_jbr, char* Po_hklsh,
                           char* po_zhzfje, char* po_zfzfje, char* po_xm, char* po_kh, char* po_zhye, char* po_fhz,
                           char* po_msg);

/* Books the summary of a day's card payments. Success: 1. */
int __stdcall ic_hkhz(const char* pi_aaz107, const char* pi_bae001, const char* jzrq, const char* pi_jbr,
                      char* po_hzjlh, char* po_fhz, char* po_msg);

/* ---- Residents' scheme ---- */

/* Logs an operator in, like database_connect. Success: 1. */
int __stdcall ConnectAppServer_cxjb(const char* aLoginID, const char* aUserPwd);

/* Logs the operator out. */
int __stdcall DisConnectAppServer_cxjb(void);

/* Sends the request file under a business code, and writes the reply file. 1: its po_fhz has the outcome. */
int __stdcall CallService_cxjb(const char* aFuncCode);

/* Reads the card, and writes its holder's data to the reply file. Success: 1. */
int __stdcall ReadCardInfo_cxjb(int aReaderPort, const char* aCardPasswd);

/* Starts the archive scanner. "YYDA004" rewrites the request, and sends a second one after the scan. Success: 1. */
int __stdcall FileScan(const char* aFuncCode);

/* ---- Any request ---- */

/* Sends the request file to the employee service under a business code. Success: 0. */
int __stdcall tavu_call(const char* pi_jydm, char* po_fhz, char* po_msg);

/* Runs SQL on the server and saves the result. Success: 1. */
int __stdcall querySQL(const char* sql, char* po_fhz, char* po_msg);

/* Runs SQL on the server and gives the first value. The caller clears the result. */
VARIANT __stdcall sqllookup(BSTR sql_str);

/* Gives a text's GBK bytes in hexadecimal. The caller frees the result. */
BSTR __stdcall StrtoHex(BSTR S, int AFormat, BSTR formatstring);

/* ---- Retired and unsupported ---- */

/* Not supported. */
int __stdcall hqgrjbzl_gs(const char* pi_sfbz, const char* pi_crbz, const char* Pi_xzqh, char* po_grshbzh, char* po_xm,
                          char* po_xb, char* po_csny, char* po_zglb, char* po_lxdz, char* po_lxdh, char* po_sfzh,
                          char* po_sznl, char* po_dwmc, char* po_cbzt, char* po_ybtszt, char* po_ybbxztsm, char* po_fhz,
                          char* po_msg);

/* Not supported: the download of a catalogue. */
int __stdcall xmzdxz(const char* pi_xmlb, char* po_fhz, char* po_msg);

/* Retired for fyyjs_new. */
int __stdcall fyyjs(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                    const char* pi_czy, const char* pi_cyrq, char* PO_FYZE, char* PO_TCZF, char* PO_GWYBT,
                    char* PO_GWYBZ, char* PO_ZHZF, char* PO_XJZF, char* PO_qfje, char* PO_DJH, char* po_fhz,
                    char* po_msg);

/* Retired for fyjs_new. */
int __stdcall fyjs(const char* pi_fwjgh, const char* pi_zyh, const char* pi_xzqh, const char* pi_cszl,
                   const char* pi_czy, const char* pi_cyrq, const char* Pi_cyqk, const char* Pi_cyzd, char* PO_FYZE,
                   char* PO_TCZF, char* PO_GWYBT, char* PO_GWYBZ, char* PO_ZHZF, char* PO_XJZF, char* PO_qfje,
                   char* PO_DJH, char* po_fhz, char* po_msg);

/* Retired for hqfyjsjg_new. */
int __stdcall hqfyjsjg(const char* pi_fwjgh, const char* PI_ZYH, const char* pi_xzqh, char* PO_TCZF, char* PO_GWYBT,
                       char* PO_GWYBZ, char* PO_ZHZF, char* PO_XJZF, char* PO_QFJE, char* PO_JSRQ, char* PO_FHZ,
                       char* PO_MSG);

/* Retired: a query of inpatient data. */
int __stdcall zyzlcx(const char* pi_czybh, const char* pi_cxtj, char* po_fhz, char* po_msg);

/* Retired: the way to the earlier system. */
int __stdcall getOldSystemConStr(const char* pi_xzqhdm, char* po_xzjgdm, char* po_xtjgdm, char* po_sjlj, char* po_yhid,
                                 char* po_czkl, char* po_xxtbz, char* po_Ip, char* po_Sid, char* po_fhz, char* po_msg);

#ifdef __cplusplus
}
#endif

#endif
