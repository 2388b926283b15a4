-- :ROWS listings/customers, :ROWS contracts and :ROWS rights-transfer contracts for timing on a full office database; the
-- count is put in by scripts/bench.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= ROWS_TO_FILL) DO
  BEGIN
    INSERT INTO T_CUSTOMER (C_WKNO, C_WKDT, C_MMGB, C_GRGB, C_CSGB, C_STAT, C_C1, C_C6, C_C21, C_C45)
    VALUES (:i, DATEADD(-MOD(:i, 3650) DAY TO DATE '2026-12-01'), '아파트', '매매', '매도', '접수',
            '서울특별시 강남구 역삼동 ' || :i, '홍길동', 350000000 + :i, '2026-01-01 10:00 방문 상담');
    INSERT INTO T_MCONTRACT (M_WKNO, M_WKDT, M_MMGB, M_GRGB, M_MLOC, M_C21, M_C42)
    VALUES (:i, DATEADD(-MOD(:i, 3650) DAY TO DATE '2026-12-01'), '아파트', '전세', '서울특별시 서초구 서초동 ' || :i,
            50000000, DATEADD(MOD(:i, 730) DAY TO DATE '2026-01-01'));
    INSERT INTO T_YCONTRACT (Y_WKNO, Y_WKDT, Y_MMGB, Y_GRGB, Y_MLOC, Y_C1, Y_C11, Y_C36, Y_C99)
    VALUES (:i, DATEADD(-MOD(:i, 3650) DAY TO DATE '2026-12-01'), '상가', '권리이전', '서울특별시 마포구 합정동 ' || :i,
            '합정커피 ' || :i, 80000000, DATEADD(-MOD(:i, 3650) DAY TO DATE '2026-01-01'), 'EC');
    i = i + 1;
  END
END^
SET TERM ; ^
COMMIT;
