-- The sample database of the demo: customers, their orders, the parts sold and the items of
-- each order. Every row is generated here from small lists, so the script always gives the same
-- data. Dates are ISO text ('YYYY-MM-DD'); Booleans are the texts 'True' and 'False'.

-- The references between the tables are checked while the rows go in.
PRAGMA foreign_keys = ON;

CREATE TABLE "CUSTOMER.DB" (
  CUSTNO      INTEGER     NOT NULL PRIMARY KEY,
  NAME        VARCHAR(30) NOT NULL,
  FIRSTNAME   VARCHAR(20),
  STREET      VARCHAR(30),
  ZIP         VARCHAR(10),
  CITY        VARCHAR(20),
  COUNTRY     VARCHAR(20),
  PHONE       VARCHAR(20),
  SINCE       DATE        CHECK (SINCE IS date(SINCE)),
  CREDITLIMIT REAL,
  ACTIVE      BOOLEAN     NOT NULL CHECK (ACTIVE IN ('True', 'False'))
);

CREATE TABLE "PARTS.DB" (
  PARTNO       INTEGER     NOT NULL PRIMARY KEY,
  DESCRIPTION  VARCHAR(30) NOT NULL,
  VENDOR       VARCHAR(30),
  ONHAND       INTEGER,
  ONORDER      INTEGER,
  COST         REAL,
  LISTPRICE    REAL,
  DISCONTINUED BOOLEAN     NOT NULL CHECK (DISCONTINUED IN ('True', 'False'))
);

CREATE TABLE "ORDERS.DB" (
  ORDERNO   INTEGER     NOT NULL PRIMARY KEY,
  CUSTNO    INTEGER     NOT NULL REFERENCES "CUSTOMER.DB" (CUSTNO),
  SALEDATE  DATE        NOT NULL CHECK (SALEDATE IS date(SALEDATE)),
  SHIPDATE  DATE        CHECK (SHIPDATE IS date(SHIPDATE)),
  STATUS    VARCHAR(10) NOT NULL CHECK (STATUS IN ('Open', 'Shipped', 'Paid', 'Cancelled')),
  SHIPVIA   VARCHAR(10),
  PAYMETHOD VARCHAR(12),
  TAXRATE   REAL,
  FREIGHT   REAL,
  AMOUNT    REAL        NOT NULL DEFAULT 0
);

CREATE TABLE "ITEMS.DB" (
  ORDERNO  INTEGER NOT NULL REFERENCES "ORDERS.DB" (ORDERNO),
  ITEMNO   INTEGER NOT NULL,
  PARTNO   INTEGER NOT NULL REFERENCES "PARTS.DB" (PARTNO),
  QTY      INTEGER NOT NULL CHECK (QTY > 0),
  DISCOUNT REAL    NOT NULL DEFAULT 0,
  PRIMARY KEY (ORDERNO, ITEMNO)
);

-- 400 customers. The list lengths (20 names, 13 cities) have no common factor, so every name
-- meets every city somewhere.
WITH RECURSIVE
  n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400),
  surnames(k, v) AS (VALUES
    (0, 'Smith'), (1, 'Hansen'), (2, 'Johansen'), (3, 'Olsen'), (4, 'O''Brien'),
    (5, 'Larsen'), (6, 'Andersen'), (7, 'Pedersen'), (8, 'Nilsen'), (9, 'Berg'),
    (10, 'Haugen'), (11, 'Lindqvist'), (12, 'Jensen'), (13, 'Müller'), (14, 'Brown'),
    (15, 'García'), (16, 'Dahl'), (17, 'Jones'), (18, 'Eriksen'), (19, 'Kowalski')),
  firstnames(k, v) AS (VALUES
    (0, 'Anna'), (1, 'Ole'), (2, 'Kari'), (3, 'Per'), (4, 'Ingrid'), (5, 'Lars'),
    (6, 'Sofie'), (7, 'Jonas'), (8, 'Emma'), (9, 'Henrik'), (10, 'Maria'), (11, 'Erik'),
    (12, 'Nora'), (13, 'Thomas'), (14, 'Sara'), (15, 'Mats'), (16, 'Liv')),
  cities(k, city, country, zip, phone) AS (VALUES
    (0, 'Oslo', 'Norway', '01', '+47 22'),
    (1, 'Bergen', 'Norway', '50', '+47 55'),
    (2, 'Tromsø', 'Norway', '90', '+47 77'),
    (3, 'Trondheim', 'Norway', '70', '+47 73'),
    (4, 'Stavanger', 'Norway', '40', '+47 51'),
    (5, 'Bodø', 'Norway', '80', '+47 75'),
    (6, 'Stockholm', 'Sweden', '111 ', '+46 8'),
    (7, 'Göteborg', 'Sweden', '411 ', '+46 31'),
    (8, 'København', 'Denmark', '1', '+45 3'),
    (9, 'Hamburg', 'Germany', '20', '+49 40'),
    (10, 'London', 'United Kingdom', 'EC1A ', '+44 20'),
    (11, 'Dublin', 'Ireland', 'D0', '+353 1'),
    (12, 'Helsinki', 'Finland', '001', '+358 9')),
  streets(k, v) AS (VALUES
    (0, 'Storgata'), (1, 'Kirkeveien'), (2, 'Strandgata'), (3, 'Parkveien'),
    (4, 'Skolegata'), (5, 'Havnegata'), (6, 'Nygata'), (7, 'Torggata'),
    (8, 'Bakken'), (9, 'Sjøgata'), (10, 'Fjordveien'))
INSERT INTO "CUSTOMER.DB"
  (CUSTNO, NAME, FIRSTNAME, STREET, ZIP, CITY, COUNTRY, PHONE, SINCE, CREDITLIMIT, ACTIVE)
SELECT 1000 + i, s.v, f.v,
       st.v || ' ' || (i * 7 % 120 + 1),
       c.zip || printf('%02d', i * 11 % 100),
       c.city, c.country,
       c.phone || ' ' || printf('%02d %02d %02d', i * 17 % 100, i * 31 % 100, i * 43 % 100),
       date('2008-01-01', '+' || (i * 37 % 5000) || ' days'),
       (i % 10 + 1) * 5000.0,
       CASE WHEN i % 9 = 0 THEN 'False' ELSE 'True' END
FROM n
JOIN surnames s ON s.k = i % 20
JOIN firstnames f ON f.k = i * 7 % 17
JOIN cities c ON c.k = i % 13
JOIN streets st ON st.k = i * 3 % 11;

-- 60 parts: twelve kinds in five sizes.
WITH RECURSIVE
  sizes(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM sizes WHERE j < 4),
  kinds(k, v, cost) AS (VALUES
    (0, 'Ball bearing', 4.20), (1, 'Hex bolt', 0.35), (2, 'Hinge', 2.80),
    (3, 'Gear wheel', 18.50), (4, 'Drive belt', 9.90), (5, 'Valve', 24.00),
    (6, 'Spring', 0.90), (7, 'Bracket', 3.40), (8, 'Pulley', 12.60),
    (9, 'Gasket', 1.10), (10, 'Sprocket', 15.30), (11, 'Coupling', 21.75)),
  vendors(k, v) AS (VALUES
    (0, 'Nordic Bearings AS'), (1, 'Fjord Tools'), (2, 'Baltic Machine Parts'),
    (3, 'Hanse Technik GmbH'), (4, 'Atlantic Supply Ltd'), (5, 'Polar Industri'),
    (6, 'Westcoast Metal'))
INSERT INTO "PARTS.DB"
  (PARTNO, DESCRIPTION, VENDOR, ONHAND, ONORDER, COST, LISTPRICE, DISCONTINUED)
SELECT 2001 + k * 5 + j,
       v || ' ' || (10 * (j + 1)) || ' mm',
       (SELECT vendors.v FROM vendors WHERE vendors.k = (k * 5 + j) % 7),
       (k * 37 + j * 53) % 400,
       CASE WHEN (k + j) % 4 = 0 THEN 50 ELSE 0 END,
       round(cost * (1 + j * 0.6), 2),
       round(cost * (1 + j * 0.6) * 1.8, 2),
       CASE WHEN (k * 5 + j) % 17 = 16 THEN 'True' ELSE 'False' END
FROM kinds, sizes;

-- 4000 orders over three years, in the order they came in. Order n goes to one of the first
-- 397 customers, so a few customers have never ordered.
WITH RECURSIVE
  n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000),
  shippers(k, v) AS (VALUES (0, 'UPS'), (1, 'DHL'), (2, 'Posten'), (3, 'FedEx'), (4, 'Pickup')),
  payments(k, v) AS (VALUES (0, 'Invoice'), (1, 'Credit card'), (2, 'Transfer'), (3, 'Cash')),
  dated(i, saledate, status) AS (
    SELECT i,
           date('2021-01-04', '+' || ((i - 1) * 1095 / 4000) || ' days'),
           CASE WHEN i % 20 = 0 THEN 'Cancelled'
                WHEN i % 20 < 4 THEN 'Open'
                WHEN i % 20 < 10 THEN 'Shipped'
                ELSE 'Paid' END
    FROM n)
INSERT INTO "ORDERS.DB"
  (ORDERNO, CUSTNO, SALEDATE, SHIPDATE, STATUS, SHIPVIA, PAYMETHOD, TAXRATE, FREIGHT)
SELECT 10000 + i,
       1001 + (i * 7919) % 397,
       saledate,
       CASE WHEN status IN ('Shipped', 'Paid')
            THEN date(saledate, '+' || (i % 9 + 1) || ' days') END,
       status,
       (SELECT v FROM shippers WHERE k = i % 5),
       (SELECT v FROM payments WHERE k = i * 3 % 4),
       25.0,
       (i % 7) * 4.5
FROM dated;

-- One to four items per order, each of another part.
WITH RECURSIVE
  items(orderno, itemno) AS (
    SELECT ORDERNO, 1 FROM "ORDERS.DB"
    UNION ALL
    SELECT orderno, itemno + 1 FROM items WHERE itemno < 1 + orderno * 3 % 4)
INSERT INTO "ITEMS.DB" (ORDERNO, ITEMNO, PARTNO, QTY, DISCOUNT)
SELECT orderno, itemno,
       2001 + (orderno * 13 + itemno * 29) % 60,
       1 + (orderno + itemno * 7) % 12,
       CASE WHEN (orderno + itemno) % 10 = 0 THEN 10.0 ELSE 0.0 END
FROM items;

-- An order's amount is what its items cost after discount, plus freight.
UPDATE "ORDERS.DB"
SET AMOUNT = round(FREIGHT + (
  SELECT coalesce(sum(i.QTY * p.LISTPRICE * (100.0 - i.DISCOUNT) / 100.0), 0)
  FROM "ITEMS.DB" i JOIN "PARTS.DB" p ON p.PARTNO = i.PARTNO
  WHERE i.ORDERNO = "ORDERS.DB".ORDERNO), 2);
