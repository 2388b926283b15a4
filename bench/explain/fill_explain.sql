-- One residential explanation document for each of the 100,000 contracts bench/fill.sql makes,
-- under the contract's key, with the columns an imported document always has.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= 100000) DO
  BEGIN
    INSERT INTO T_EXPLAIN (E_WKNO, E_WKDT, E_E0001, E_E0005, E_E0101, E_E0201, E_E1301, E_E1307,
                           E_E1311, E_E1312, E_EDATE, E_E1401, E_E1501, E_E1601)
    VALUES (:i, DATEADD(-MOD(:i, 3650) DAY TO DATE '2026-12-01'), 'Y', 'Y', '서울특별시 서초구 서초동 ' || :i,
            '해당없음', '\200,000', '0.4', '50000000', '0', DATEADD(MOD(:i, 730) DAY TO DATE '2026-01-01'),
            '서울특별시 서초구 서초대로 77', '경기도 성남시 분당구 판교역로 235', '서울특별시 마포구 월드컵로 10');
    i = i + 1;
  END
END^
SET TERM ; ^
COMMIT;
