-- The office database as it was before this program kept objects of its own beside the
-- original tables (no work-number sequences, no work-date indexes): the starting point of the
-- upgrade tests. Do not bring it up to date.

-- Tables, keys and indexes of the office database.
--
-- Run by scripts/create-db right after it has created the database with
-- DEFAULT CHARACTER SET UTF8, so every text and memo column below takes UTF8.
-- A VARCHAR(N) in UTF8 holds N characters, hence any text the program limits
-- to N bytes of code page 949; the declared widths are those limits.
-- Amounts are whole won in DOUBLE PRECISION, dates are text yyyy-mm-dd
-- (sortable and comparable as text), except E_EDATE which is a real DATE.
--
-- The key pairs (work number, work date) are primary keys: when two
-- workstations draw the same number at the same moment, the later insert fails
-- and the user saves again with a fresh number, instead of leaving two rows
-- under one key.

SET SQL DIALECT 3;

-- Every drop-down list of the program: one row per entry, the lists
-- themselves registered as rows of the list ROOT.
--   C_MTID  list code, up to four letters, or ROOT
--   C_MTKY  entry text, copied as such into data columns 20 to 80 wide
--   C_MTCT  free description
--   C_MTSQ  display order. INTEGER so that 10 sorts after 9; the settings
--           screen binds the typed digits as text and Firebird converts them.
--           Lists kept without an order leave it NULL (an empty text would
--           not convert).
CREATE TABLE T_MASTER (
    C_MTID    VARCHAR(10) NOT NULL,
    C_MTKY    VARCHAR(40) NOT NULL,
    C_MTCT    VARCHAR(100),
    C_MTSQ    INTEGER,

    CONSTRAINT PK_T_MASTER PRIMARY KEY (C_MTID, C_MTKY)
);

-- Library of special contract clauses (특약사항), numbered from 1 within each
-- kind. The kind '상가 ' is stored with its trailing blank; Firebird keeps the
-- blank in a VARCHAR but ignores trailing blanks when comparing, so lookups by
-- kind find it either way.
CREATE TABLE T_SPEC (
    C_SPID    INTEGER NOT NULL,
    C_SPKY    VARCHAR(40) NOT NULL,
    C_SPCT    BLOB SUB_TYPE TEXT,

    CONSTRAINT PK_T_SPEC PRIMARY KEY (C_SPID, C_SPKY)
);

-- Listings (매도) and customers (매수) in one register.
CREATE TABLE T_CUSTOMER (
    -- key: work number (largest + 1) and work date yyyy-mm-dd
    C_WKNO    INTEGER NOT NULL,
    C_WKDT    VARCHAR(20) NOT NULL,

    -- kind of property (list MEGB), kind of deal (list GRGB),
    -- 매도 (listing) or 매수 (customer), 접수 or 완료
    C_MMGB    VARCHAR(40),
    C_GRGB    VARCHAR(20),
    C_CSGB    VARCHAR(20),
    C_STAT    VARCHAR(20),

    -- where the property is
    C_C1      VARCHAR(120),
    C_C2      VARCHAR(40),
    C_C3      VARCHAR(60),
    C_C4      VARCHAR(40),

    -- owner and the owner's telephones
    C_C6      VARCHAR(40),
    C_C7      VARCHAR(40),
    C_C8      VARCHAR(40),
    C_C9      VARCHAR(40),
    C_C10     VARCHAR(40),

    -- tenant of a listing, or the customer of a 매수 row, and telephones
    C_C11     VARCHAR(40),
    C_C12     VARCHAR(40),
    C_C13     VARCHAR(40),
    C_C14     VARCHAR(40),
    C_C15     VARCHAR(40),

    -- sale price, loan, deposit, monthly rent in whole won (0 when left empty)
    C_C21     DOUBLE PRECISION,
    C_C22     DOUBLE PRECISION,
    C_C23     DOUBLE PRECISION,
    C_C24     DOUBLE PRECISION,

    -- terms or wishes, occupancy, end of the current lease (free text)
    C_C25     VARCHAR(400),
    C_C26     VARCHAR(60),
    C_C27     VARCHAR(60),

    -- particulars; the unit columns C_C32, C_C34 and the split columns C_C36,
    -- C_C38 are carried by insert and update but written by no screen
    C_C31     VARCHAR(20),
    C_C32     VARCHAR(8),
    C_C33     VARCHAR(20),
    C_C34     VARCHAR(8),
    C_C35     VARCHAR(20),
    C_C36     VARCHAR(20),
    C_C37     VARCHAR(20),
    C_C38     VARCHAR(20),
    C_C39     VARCHAR(20),
    C_C40     VARCHAR(40),
    C_C41     VARCHAR(40),
    C_C42     VARCHAR(400),

    -- running notes, lines often starting with date and time
    C_C45     BLOB SUB_TYPE TEXT,

    CONSTRAINT PK_T_CUSTOMER PRIMARY KEY (C_WKNO, C_WKDT)
);

-- Sale, jeonse and monthly-rent contracts; one layout for the three kinds.
CREATE TABLE T_MCONTRACT (
    -- key: work number (one sequence for 매매, 전세 and 월세) and work date
    M_WKNO    INTEGER NOT NULL,
    M_WKDT    VARCHAR(20) NOT NULL,

    -- kind of property, 매매/전세/월세, location
    M_MMGB    VARCHAR(40),
    M_GRGB    VARCHAR(20),
    M_MLOC    VARCHAR(180),

    -- land category (list JIMK), land right, land area, structure (list GUJO),
    -- use, floor area, and for leases the leased part and its area
    M_C1      VARCHAR(80),
    M_C2      VARCHAR(80),
    M_C3      VARCHAR(80),
    M_C4      VARCHAR(80),
    M_C5      VARCHAR(80),
    M_C6      VARCHAR(80),
    M_C7      VARCHAR(160),
    M_C8      VARCHAR(80),

    -- reserved numbers: carried by insert and update, used by nothing
    M_C11     DOUBLE PRECISION,
    M_C12     DOUBLE PRECISION,
    M_C13     DOUBLE PRECISION,

    -- price or deposit and its schedule in whole won:
    -- down payment, loan, first and second interim payment, balance, monthly rent
    M_C21     DOUBLE PRECISION,
    M_C22     DOUBLE PRECISION,
    M_C23     DOUBLE PRECISION,
    M_C24     DOUBLE PRECISION,
    M_C25     DOUBLE PRECISION,
    M_C26     DOUBLE PRECISION,
    M_C27     DOUBLE PRECISION,

    -- rent in advance or in arrears, rent day, what happens to the loan,
    -- who received the down payment, dates of the payments
    M_C28     VARCHAR(20),
    M_C29     VARCHAR(20),
    M_C30     VARCHAR(160),
    M_C31     VARCHAR(40),
    M_C32     VARCHAR(20),
    M_C33     VARCHAR(20),
    M_C34     VARCHAR(20),

    -- delivery, end of the lease (expiry report), hand-over of the explanation
    M_C41     VARCHAR(20),
    M_C42     VARCHAR(20),
    M_C43     VARCHAR(20),

    -- special terms and the contract date
    M_C45     BLOB SUB_TYPE TEXT,
    M_C49     VARCHAR(20),

    -- seller or lessor, then an agent or co-owner on that side
    M_C51     VARCHAR(180),
    M_C52     VARCHAR(40),
    M_C53     VARCHAR(40),
    M_C54     VARCHAR(40),
    M_C55     VARCHAR(40),
    M_C56     VARCHAR(80),
    M_C57     VARCHAR(40),
    M_C58     VARCHAR(40),
    M_C59     VARCHAR(40),

    -- buyer or lessee, then an agent or co-owner on that side
    M_C61     VARCHAR(180),
    M_C62     VARCHAR(40),
    M_C63     VARCHAR(40),
    M_C64     VARCHAR(40),
    M_C65     VARCHAR(40),
    M_C66     VARCHAR(80),
    M_C67     VARCHAR(40),
    M_C68     VARCHAR(40),
    M_C69     VARCHAR(40),

    -- broker
    M_C71     VARCHAR(180),
    M_C72     VARCHAR(100),
    M_C73     VARCHAR(40),
    M_C74     VARCHAR(40),
    M_C75     VARCHAR(40),
    M_C76     VARCHAR(40),

    -- joint brokerage: 'Y' or empty, then the second broker
    M_C80     VARCHAR(2),
    M_C81     VARCHAR(180),
    M_C82     VARCHAR(100),
    M_C83     VARCHAR(40),
    M_C84     VARCHAR(40),
    M_C85     VARCHAR(40),
    M_C86     VARCHAR(40),

    -- explanation document kind chosen for the contract: EH, EB, ET or EG
    M_C99     VARCHAR(4),

    CONSTRAINT PK_T_MCONTRACT PRIMARY KEY (M_WKNO, M_WKDT)
);

-- Rights and facilities transfer contracts (권리양도).
CREATE TABLE T_YCONTRACT (
    -- key: work number (its own sequence) and work date
    Y_WKNO    INTEGER NOT NULL,
    Y_WKDT    VARCHAR(20) NOT NULL,

    -- kind of property, always 권리이전, location of the premises
    Y_MMGB    VARCHAR(40),
    Y_GRGB    VARCHAR(20),
    Y_MLOC    VARCHAR(180),

    -- the business: trade name, floor area, line of business, permit number
    Y_C1      VARCHAR(80),
    Y_C2      VARCHAR(80),
    Y_C3      VARCHAR(80),
    Y_C4      VARCHAR(80),

    -- premium (권리금) and its instalments in whole won, then what is handed over
    Y_C11     DOUBLE PRECISION,
    Y_C12     DOUBLE PRECISION,
    Y_C13     DOUBLE PRECISION,
    Y_C14     DOUBLE PRECISION,
    Y_C15     DOUBLE PRECISION,
    Y_C16     BLOB SUB_TYPE TEXT,

    -- who received the down payment, dates of the instalments,
    -- service fees of both sides in percent
    Y_C20     VARCHAR(80),
    Y_C21     VARCHAR(20),
    Y_C22     VARCHAR(20),
    Y_C23     VARCHAR(20),
    Y_C26     VARCHAR(20),
    Y_C27     VARCHAR(20),

    -- owner of the premises and the lease to be granted
    Y_C31     VARCHAR(40),
    Y_C32     VARCHAR(40),
    Y_C33     VARCHAR(180),
    Y_C34     DOUBLE PRECISION,
    Y_C35     DOUBLE PRECISION,
    Y_C36     VARCHAR(20),
    Y_C37     VARCHAR(20),
    Y_C38     VARCHAR(8),

    -- special terms and the contract date
    Y_C39     BLOB SUB_TYPE TEXT,
    Y_C40     VARCHAR(20),

    -- transferor (양도인)
    Y_C41     VARCHAR(180),
    Y_C42     VARCHAR(40),
    Y_C43     VARCHAR(40),
    Y_C44     VARCHAR(40),
    Y_C45     VARCHAR(40),

    -- transferee (양수인)
    Y_C46     VARCHAR(180),
    Y_C47     VARCHAR(40),
    Y_C48     VARCHAR(40),
    Y_C49     VARCHAR(40),
    Y_C50     VARCHAR(40),

    -- broker
    Y_C51     VARCHAR(180),
    Y_C52     VARCHAR(80),
    Y_C53     VARCHAR(40),
    Y_C54     VARCHAR(40),
    Y_C55     VARCHAR(40),

    -- joint brokerage: 'Y' or empty, then the second broker
    Y_C60     VARCHAR(2),
    Y_C61     VARCHAR(180),
    Y_C62     VARCHAR(80),
    Y_C63     VARCHAR(40),
    Y_C64     VARCHAR(40),
    Y_C65     VARCHAR(40),

    -- always EC
    Y_C99     VARCHAR(4),

    CONSTRAINT PK_T_YCONTRACT PRIMARY KEY (Y_WKNO, Y_WKDT)
);

-- Explanation documents (확인ㆍ설명서) of all four kinds, one row per
-- contract; each kind fills its own subset and leaves the rest NULL.
-- E_E<section><item> follows the numbering of the statutory form.
--   VARCHAR(1)           check box or radio button: 'Y' or NULL
--   VARCHAR(150)         typed single-line text (the screens set no limit)
--   VARCHAR(200)         addresses, copied from the contract's 180-wide columns
--   VARCHAR(30)          amounts kept as shown ('\1,200,000') or as decimal text;
--                        text so the value reads back exactly as written
--   BLOB SUB_TYPE TEXT   multi-line memos, lines separated by CR LF
-- The widths keep the row well below Firebird's 64 KB record limit at UTF8's
-- four bytes per character.
CREATE TABLE T_EXPLAIN (
    -- key: the key of the contract the document belongs to
    E_WKNO    INTEGER NOT NULL,
    E_WKDT    VARCHAR(20) NOT NULL,

    -- title boxes, evidence documents, documents requested
    E_E0001   VARCHAR(1),
    E_E0002   VARCHAR(1),
    E_E0003   VARCHAR(1),
    E_E0004   VARCHAR(1),
    E_E0005   VARCHAR(1),
    E_E0006   VARCHAR(1),
    E_E0011   VARCHAR(1),
    E_E0012   VARCHAR(1),
    E_E0013   VARCHAR(1),
    E_E0014   VARCHAR(1),
    E_E0015   VARCHAR(1),
    E_E0016   VARCHAR(1),
    E_E0017   VARCHAR(1),
    E_E0018   VARCHAR(1),
    E_E0019   VARCHAR(150),
    E_E0020   BLOB SUB_TYPE TEXT,

    -- the object: land, building, violation
    E_E0101   VARCHAR(200),
    E_E0102   VARCHAR(150),
    E_E0103   VARCHAR(150),
    E_E0104   VARCHAR(150),
    E_E0105   VARCHAR(150),
    E_E0106   VARCHAR(150),
    E_E0107   VARCHAR(150),
    E_E0108   VARCHAR(150),
    E_E0109   VARCHAR(150),
    E_E0110   VARCHAR(150),
    E_E0111   VARCHAR(150),
    E_E0112   VARCHAR(150),
    E_E0113   VARCHAR(1),
    E_E0114   VARCHAR(1),
    E_E0115   VARCHAR(150),

    -- registered rights (ownership, other rights)
    E_E0201   BLOB SUB_TYPE TEXT,
    E_E0202   BLOB SUB_TYPE TEXT,
    E_E0203   BLOB SUB_TYPE TEXT,
    E_E0204   BLOB SUB_TYPE TEXT,
    E_E0205   BLOB SUB_TYPE TEXT,
    E_E0206   BLOB SUB_TYPE TEXT,

    -- land-use regulation
    E_E0301   VARCHAR(150),
    E_E0302   VARCHAR(150),
    E_E0303   VARCHAR(150),
    E_E0304   VARCHAR(150),
    E_E0305   VARCHAR(150),
    E_E0306   VARCHAR(150),
    E_E0307   VARCHAR(1),
    E_E0308   VARCHAR(1),
    E_E0309   VARCHAR(1),
    E_E0310   VARCHAR(1),
    E_E0311   VARCHAR(1),
    E_E0312   VARCHAR(150),
    E_E0313   VARCHAR(150),

    -- location: road, access, transport, parking, schools, shops, hospital
    E_E0401   VARCHAR(150),
    E_E0402   VARCHAR(150),
    E_E0403   VARCHAR(1),
    E_E0404   VARCHAR(1),
    E_E0405   VARCHAR(1),
    E_E0406   VARCHAR(1),
    E_E0407   VARCHAR(150),
    E_E0408   VARCHAR(1),
    E_E0409   VARCHAR(1),
    E_E0410   VARCHAR(150),
    E_E0411   VARCHAR(150),
    E_E0412   VARCHAR(1),
    E_E0413   VARCHAR(1),
    E_E0414   VARCHAR(150),
    E_E0415   VARCHAR(1),
    E_E0416   VARCHAR(1),
    E_E0417   VARCHAR(1),
    E_E0418   VARCHAR(1),
    E_E0419   VARCHAR(150),
    E_E0420   VARCHAR(150),
    E_E0421   VARCHAR(1),
    E_E0422   VARCHAR(1),
    E_E0423   VARCHAR(150),
    E_E0424   VARCHAR(150),
    E_E0425   VARCHAR(1),
    E_E0426   VARCHAR(1),
    E_E0427   VARCHAR(150),
    E_E0428   VARCHAR(150),
    E_E0429   VARCHAR(1),
    E_E0430   VARCHAR(1),
    E_E0431   VARCHAR(150),
    E_E0432   VARCHAR(150),
    E_E0433   VARCHAR(1),
    E_E0434   VARCHAR(1),
    E_E0435   VARCHAR(150),
    E_E0436   VARCHAR(150),
    E_E0437   VARCHAR(1),
    E_E0438   VARCHAR(1),
    E_E0439   VARCHAR(150),

    -- management: guard room, manager
    E_E0501   VARCHAR(1),
    E_E0502   VARCHAR(1),
    E_E0503   VARCHAR(1),
    E_E0504   VARCHAR(1),
    E_E0505   VARCHAR(1),

    -- undesirable facilities within 1 km
    E_E0601   VARCHAR(1),
    E_E0602   VARCHAR(1),
    E_E0603   VARCHAR(150),

    -- expected amount and official prices, texts as shown
    E_E0701   VARCHAR(30),
    E_E0702   VARCHAR(30),
    E_E0703   VARCHAR(30),

    -- acquisition tax rates
    E_E0801   VARCHAR(150),
    E_E0802   VARCHAR(150),
    E_E0803   VARCHAR(150),

    -- rights not in the register
    E_E0901   BLOB SUB_TYPE TEXT,

    -- inner and outer facilities
    E_E1001   VARCHAR(1),
    E_E1002   VARCHAR(1),
    E_E1003   VARCHAR(150),
    E_E1004   VARCHAR(1),
    E_E1005   VARCHAR(1),
    E_E1006   VARCHAR(150),
    E_E1007   VARCHAR(1),
    E_E1008   VARCHAR(1),
    E_E1009   VARCHAR(150),
    E_E1010   VARCHAR(1),
    E_E1011   VARCHAR(1),
    E_E1012   VARCHAR(150),
    E_E1013   VARCHAR(1),
    E_E1014   VARCHAR(1),
    E_E1015   VARCHAR(150),
    E_E1016   VARCHAR(1),
    E_E1017   VARCHAR(1),
    E_E1018   VARCHAR(150),
    E_E1019   VARCHAR(1),
    E_E1020   VARCHAR(1),
    E_E1021   VARCHAR(1),
    E_E1022   VARCHAR(1),
    E_E1023   VARCHAR(150),
    E_E1024   VARCHAR(1),
    E_E1025   VARCHAR(1),
    E_E1026   VARCHAR(1),
    E_E1027   VARCHAR(1),
    E_E1028   VARCHAR(1),
    E_E1029   VARCHAR(150),
    E_E1030   VARCHAR(1),
    E_E1031   VARCHAR(1),
    E_E1032   VARCHAR(1),
    E_E1033   VARCHAR(1),
    E_E1034   VARCHAR(1),
    E_E1035   VARCHAR(1),
    E_E1036   VARCHAR(150),
    E_E1037   VARCHAR(150),

    -- walls: cracks, leaks, wallpaper
    E_E1101   VARCHAR(1),
    E_E1102   VARCHAR(1),
    E_E1103   VARCHAR(150),
    E_E1104   VARCHAR(1),
    E_E1105   VARCHAR(1),
    E_E1106   VARCHAR(150),
    E_E1107   VARCHAR(1),
    E_E1108   VARCHAR(1),
    E_E1109   VARCHAR(1),

    -- environment: sunlight, noise, vibration
    E_E1201   VARCHAR(1),
    E_E1202   VARCHAR(1),
    E_E1203   VARCHAR(1),
    E_E1204   VARCHAR(150),
    E_E1205   VARCHAR(1),
    E_E1206   VARCHAR(1),
    E_E1207   VARCHAR(1),
    E_E1208   VARCHAR(1),
    E_E1209   VARCHAR(1),
    E_E1210   VARCHAR(1),

    -- commission (texts as shown); E_E1311, E_E1312 the transaction amount
    -- and monthly rent as plain decimal text
    E_E1301   VARCHAR(30),
    E_E1302   VARCHAR(30),
    E_E1303   VARCHAR(30),
    E_E1304   VARCHAR(30),
    E_E1305   VARCHAR(1),
    E_E1306   VARCHAR(30),
    E_E1307   VARCHAR(150),
    E_E1308   VARCHAR(30),
    E_E1311   VARCHAR(30),
    E_E1312   VARCHAR(30),

    -- confirmation date of the signature line
    E_EDATE   DATE,

    -- seller or lessor
    E_E1401   VARCHAR(200),
    E_E1402   VARCHAR(150),
    E_E1403   VARCHAR(150),
    E_E1404   VARCHAR(150),
    E_E1405   VARCHAR(150),

    -- buyer or lessee
    E_E1501   VARCHAR(200),
    E_E1502   VARCHAR(150),
    E_E1503   VARCHAR(150),
    E_E1504   VARCHAR(150),
    E_E1505   VARCHAR(150),

    -- broker; E_E1606 is never written
    E_E1601   VARCHAR(200),
    E_E1602   VARCHAR(150),
    E_E1603   VARCHAR(150),
    E_E1604   VARCHAR(150),
    E_E1605   VARCHAR(150),
    E_E1606   VARCHAR(150),

    -- joint brokerage flag and the second broker; E_E1706 is never written
    E_E1700   VARCHAR(1),
    E_E1701   VARCHAR(200),
    E_E1702   VARCHAR(150),
    E_E1703   VARCHAR(150),
    E_E1704   VARCHAR(150),
    E_E1705   VARCHAR(150),
    E_E1706   VARCHAR(150),

    CONSTRAINT PK_T_EXPLAIN PRIMARY KEY (E_WKNO, E_WKDT)
);

-- max() of the numbering statements reads the first entry of a descending
-- index instead of scanning the table.
CREATE DESCENDING INDEX IX_T_CUSTOMER_WKNO  ON T_CUSTOMER  (C_WKNO);
CREATE DESCENDING INDEX IX_T_MCONTRACT_WKNO ON T_MCONTRACT (M_WKNO);
CREATE DESCENDING INDEX IX_T_YCONTRACT_WKNO ON T_YCONTRACT (Y_WKNO);
CREATE DESCENDING INDEX IX_T_EXPLAIN_WKNO   ON T_EXPLAIN   (E_WKNO);

-- Browse and picker lists: "order by <date> desc, <number> desc" walks these
-- indexes, so the first rows appear without sorting the whole table.
CREATE DESCENDING INDEX IX_T_CUSTOMER_BROWSE  ON T_CUSTOMER  (C_WKDT, C_WKNO);
CREATE DESCENDING INDEX IX_T_MCONTRACT_BROWSE ON T_MCONTRACT (M_WKDT, M_WKNO);
CREATE DESCENDING INDEX IX_T_YCONTRACT_BROWSE ON T_YCONTRACT (Y_WKDT, Y_WKNO);

-- Lease-expiry report: a range of end dates (date text) on M_C42.
CREATE INDEX IX_T_MCONTRACT_C42 ON T_MCONTRACT (M_C42);

-- Entries of one list in display order ("where c_mtid = ... order by C_MTSQ").
CREATE INDEX IX_T_MASTER_ORDER ON T_MASTER (C_MTID, C_MTSQ);

-- Clause library in kind order, and the next clause number within a kind.
CREATE INDEX IX_T_SPEC_KIND ON T_SPEC (C_SPKY, C_SPID);

COMMIT;
