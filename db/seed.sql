-- Initial code lists and clause library of a new office database.
-- The office edits all of it afterwards on the settings screen.
-- Line breaks inside clauses are CR LF, as the clause editor stores them.

-- Lists read by the program.
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('ROOT', 'MEGB', '매물 구분', NULL);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('ROOT', 'GRGB', '거래 구분', NULL);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('ROOT', 'JIMK', '지목', NULL);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('ROOT', 'GUJO', '건축물 구조', NULL);

-- Kinds of property. The housing and business names are the ones the
-- explanation documents recognise when they tick their building-type boxes,
-- so keep their spelling.
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '아파트', '공동주택', 1);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '오피스텔', '업무시설(주거 겸용)', 2);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '주상복합', '주거와 상가가 함께 있는 건물', 3);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '다세대주택', '빌라', 4);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '연립주택', '4층 이하, 연면적 660㎡ 초과', 5);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '도시형주택', '도시형 생활주택', 6);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '원룸/투룸', '원룸, 투룸', 7);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '단독주택', '단독주택', 8);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '다가구주택', '여러 가구가 사는 단독주택', 9);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '전원주택', '전원주택, 농가주택', 10);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '상가주택', '상가와 주택이 함께 있는 건물', 11);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '상가점포', '상가, 점포', 12);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '사무실', '사무실', 13);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '빌딩', '상가·업무용 빌딩 전체', 14);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '공장', '공장', 15);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '창고', '창고', 16);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '토지', '대지, 전, 답, 임야 등', 17);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('MEGB', '분양권', '아파트·오피스텔 분양권', 18);

-- Kinds of deal. 매매, 전세 and 월세 must exist with exactly these texts:
-- the data browser colours, routes and filters by them.
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GRGB', '매매', '매매', 1);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GRGB', '전세', '임대차(전세)', 2);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GRGB', '월세', '임대차(월세)', 3);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GRGB', '권리양도', '권리(시설) 양도·양수', 4);

-- The 28 land categories of the cadastral law, in the law's order;
-- the description is the category's map symbol.
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '전', '전', 1);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '답', '답', 2);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '과수원', '과', 3);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '목장용지', '목', 4);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '임야', '임', 5);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '광천지', '광', 6);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '염전', '염', 7);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '대', '대', 8);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '공장용지', '장', 9);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '학교용지', '학', 10);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '주차장', '차', 11);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '주유소용지', '주', 12);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '창고용지', '창', 13);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '도로', '도', 14);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '철도용지', '철', 15);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '제방', '제', 16);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '하천', '천', 17);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '구거', '구', 18);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '유지', '유', 19);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '양어장', '양', 20);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '수도용지', '수', 21);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '공원', '공', 22);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '체육용지', '체', 23);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '유원지', '원', 24);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '종교용지', '종', 25);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '사적지', '사', 26);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '묘지', '묘', 27);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('JIMK', '잡종지', '잡', 28);

-- Building structures as written in building ledgers.
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '철근콘크리트구조', '철근콘크리트조', 1);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '철근콘크리트 벽식구조', '아파트에 흔한 벽식 구조', 2);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '철골철근콘크리트구조', '철골철근콘크리트조(SRC)', 3);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '철골구조', '철골조', 4);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '경량철골구조', '경량철골조', 5);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '조적조', '벽돌·블록 등을 쌓은 구조', 6);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '벽돌조', '벽돌구조', 7);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '블록조', '시멘트블록구조', 8);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '석조', '석구조', 9);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '목조', '목구조', 10);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '조립식판넬조', '샌드위치 패널 구조', 11);
INSERT INTO T_MASTER (C_MTID, C_MTKY, C_MTCT, C_MTSQ) VALUES ('GUJO', '기타구조', '그 밖의 구조', 12);

-- Special clauses, numbered from 1 within each kind. The kind '상가 ' carries
-- a trailing blank: it is stored and looked up exactly so.
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '매매',
  '본 계약은 현 시설 상태에서의 매매계약이며, 매수인은 등기사항증명서와 건축물대장을 확인하고 계약을 체결한다.');
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (2, '매매',
  '매도인은 잔금 지급일까지 근저당권 등 소유권 행사를 제한하는 권리를 말소하기로 한다.'
  || ascii_char(13) || ascii_char(10) ||
  '잔금 지급과 동시에 매도인은 소유권이전등기에 필요한 서류를 매수인에게 교부한다.');
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (3, '매매',
  '관리비와 각종 공과금은 잔금일 기준으로 정산하며, 재산세는 과세기준일(6월 1일) 현재의 소유자가 부담한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '전세',
  '임대인은 잔금일 다음날까지 임대차 목적물에 저당권 등 새로운 권리를 설정하지 않기로 하며, 이를 위반하면 임차인은 계약을 해제할 수 있고 임대인은 계약금의 배액을 배상한다.');
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (2, '전세',
  '임차인은 잔금 지급과 동시에 전입신고와 확정일자를 받기로 하며, 임대인은 이에 협조한다.'
  || ascii_char(13) || ascii_char(10) ||
  '계약 기간이 끝나면 임대인은 목적물을 반환받음과 동시에 보증금을 임차인에게 반환한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '월세',
  '차임은 매월 약정일에 임대인 명의의 계좌로 입금하며, 차임 연체액이 2기의 차임액에 이르면 임대인은 계약을 해지할 수 있다.');
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (2, '월세',
  '임차인은 임대인의 동의 없이 반려동물을 기르거나 실내에서 흡연하지 않는다.'
  || ascii_char(13) || ascii_char(10) ||
  '계약 종료 시 임차인은 목적물을 원상으로 회복하여 반환하되, 통상의 사용으로 인한 마모는 제외한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '상가 ',
  '임차인은 임대인의 동의 없이 목적물의 구조를 변경하거나 전대할 수 없으며, 내부 시설공사는 임대인과 협의하여 임차인의 비용으로 한다.'
  || ascii_char(13) || ascii_char(10) ||
  '계약 종료 시 임차인은 자신이 설치한 시설을 철거하고 원상으로 회복한다.');
INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (2, '상가 ',
  '영업에 필요한 인허가는 임차인이 자기 책임으로 받으며, 관리비와 전기·수도·가스 요금은 임차인이 부담한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '분양권',
  '본 계약은 분양권 전매계약으로, 매수인은 분양계약상 매도인의 권리와 의무를 승계하며 잔여 중도금 대출과 잔금을 부담한다.'
  || ascii_char(13) || ascii_char(10) ||
  '전매 가능 여부와 명의변경 절차는 사업주체에 확인하며, 명의변경이 불가능하면 본 계약은 무효로 하고 매도인은 받은 금액을 반환한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '재개발',
  '본 계약은 매수인이 정비구역의 조합원 지위를 승계하는 것을 전제로 하며, 조합원 자격이 승계되지 않으면 계약을 무효로 하고 매도인은 받은 금액을 반환한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '재건축',
  '매도인과 매수인은 조합원 지위 양도 제한 여부를 확인하였으며, 이주비 대출과 추가 분담금은 잔금일 이후 매수인이 승계한다.');

INSERT INTO T_SPEC (C_SPID, C_SPKY, C_SPCT) VALUES (1, '토지',
  '공부상 면적을 기준으로 한 매매이며, 실측 면적과 차이가 있더라도 매매대금을 정산하지 않는다.'
  || ascii_char(13) || ascii_char(10) ||
  '토지 위의 지장물(수목, 분묘, 적치물 등)은 잔금일까지 매도인이 처리한다.');

COMMIT;
