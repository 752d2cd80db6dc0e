<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>DataTexts</name>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Liberado Expedição</source>
        <translation>Released to Shipping</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Em Trânsito</source>
        <translation>In Transit</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>AGUARDANDO RECEPÇÃO</source>
        <translation>AWAITING RECEIPT</translation>
    </message>
    <message>
        <source>Aguardando Recepção</source>
        <translation>Awaiting Receipt</translation>
    </message>
    <message>
        <source>ENTRADA:</source>
        <translation>ENTRY:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>DATE:</translation>
    </message>
    <message>
        <source>SITUAÇÃO:</source>
        <translation>STATUS:</translation>
    </message>
    <message>
        <source>ABERTA</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>CANCELADA</source>
        <translation>CANCELLED</translation>
    </message>
    <message>
        <source>DENEGADA</source>
        <translation>DENIED</translation>
    </message>
    <message>
        <source>DIVERGÊNCIAS</source>
        <translation>DISCREPANCIES</translation>
    </message>
    <message>
        <source>ADVERTÊNCIAS</source>
        <translation>WARNINGS</translation>
    </message>
    <message>
        <source>FECHADA</source>
        <translation>CLOSED</translation>
    </message>
    <message>
        <source>ENCERRADA</source>
        <translation>FINISHED</translation>
    </message>
    <message>
        <source>UNIDADE</source>
        <translation>UNITS</translation>
    </message>
    <message>
        <source>QUILOS</source>
        <translation>KILOGRAMS</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pedido de Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Data da Liberação</source>
        <translation>Release Date</translation>
    </message>
    <message>
        <source>Usuário da Liberação</source>
        <translation>Released By</translation>
    </message>
    <message>
        <source>Data do Cancelamento</source>
        <translation>Cancellation Date</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>Usuário do Cancelamento</source>
        <translation>Cancelled By</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Needs Approval</translation>
    </message>
    <message>
        <source>Empresa Origem</source>
        <translation>Origin Company</translation>
    </message>
    <message>
        <source>Empresa Destino</source>
        <translation>Destination Company</translation>
    </message>
    <message>
        <source>Data de Embarque</source>
        <translation>Shipping Date</translation>
    </message>
    <message>
        <source>Previsão de Chegada</source>
        <translation>Expected Arrival</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Observação da Expedição</source>
        <translation>Shipping Remark</translation>
    </message>
    <message>
        <source>Nota Fiscal de Saída</source>
        <translation>Outgoing Invoice</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing List</translation>
    </message>
    <message>
        <source>Emissão da Nota Fiscal</source>
        <translation>Invoice Issue Date</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Placa do Veículo</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>Data de Entrada da Nota</source>
        <translation>Invoice Entry Date</translation>
    </message>
    <message>
        <source>Situação da Nota de Entrada</source>
        <translation>Incoming Invoice Status</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Data da Recepção</source>
        <translation>Reception Date</translation>
    </message>
    <message>
        <source>Situação da Recepção</source>
        <translation>Reception Status</translation>
    </message>
    <message>
        <source>Ordem de Transferência</source>
        <translation>Transfer Order</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Tipo de Unidade</source>
        <translation>Unit Type</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Carregar Produção do Dia</source>
        <translation>Load the Day&apos;s Production</translation>
    </message>
    <message>
        <source>Item do Pedido de Venda</source>
        <translation>Sales Order Item</translation>
    </message>
    <message>
        <source>Quantidade Expedida</source>
        <translation>Quantity Shipped</translation>
    </message>
    <message>
        <source>Peso Expedido</source>
        <translation>Weight Shipped</translation>
    </message>
    <message>
        <source>Quantidade Recebida</source>
        <translation>Quantity Received</translation>
    </message>
    <message>
        <source>Peso Recebido</source>
        <translation>Weight Received</translation>
    </message>
    <message>
        <source>Ordem incluída</source>
        <translation>Order created</translation>
    </message>
    <message>
        <source>Cabeçalho alterado</source>
        <translation>Header changed</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Liberação desfeita</source>
        <translation>Release undone</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Situação alterada</source>
        <translation>Status changed</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Ordem excluída</source>
        <translation>Order deleted</translation>
    </message>
    <message>
        <source>Item incluído</source>
        <translation>Item added</translation>
    </message>
    <message>
        <source>Item alterado</source>
        <translation>Item changed</translation>
    </message>
    <message>
        <source>Item excluído</source>
        <translation>Item deleted</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time differs too much from the local computer.</translation>
    </message>
    <message>
        <source>O módulo precisa de uma aplicação com janelas (QApplication).</source>
        <translation>The module needs an application with windows (QApplication).</translation>
    </message>
    <message>
        <source>O módulo precisa de uma tela para as suas janelas, e este processo não tem nenhuma.</source>
        <translation>The module needs a display for its windows, and this process has none.</translation>
    </message>
</context>
<context>
    <name>TF_OrdemTransferenciaDetalheProduto</name>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>F3 pesquisa os produtos</source>
        <translation>F3 searches the products</translation>
    </message>
    <message>
        <source>Pesquisa de produtos</source>
        <translation>Product search</translation>
    </message>
    <message>
        <source>Tipo de Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Total do Item</source>
        <translation>Item Total</translation>
    </message>
</context>
<context>
    <name>data::Messages</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário. Nenhuma alteração foi gravada.</source>
        <translation>The record was changed or deleted by another user. No change was saved.</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado.</source>
        <translation>Field &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado.</source>
        <translation>Parameter &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <source>Banco de dados &apos;%1&apos; não encontrado.</source>
        <translation>Database &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <source>A consulta não tem banco de dados.</source>
        <translation>The query has no database.</translation>
    </message>
    <message>
        <source>Operação não permitida com a consulta fechada.</source>
        <translation>Operation not allowed on a closed query.</translation>
    </message>
    <message>
        <source>Operação não permitida em uma consulta vazia.</source>
        <translation>Operation not allowed on an empty query.</translation>
    </message>
    <message>
        <source>O comando não devolve registros.</source>
        <translation>The statement returns no rows.</translation>
    </message>
    <message>
        <source>Não há comando SQL para executar.</source>
        <translation>There is no SQL statement to run.</translation>
    </message>
    <message>
        <source>Os parâmetros da conexão só podem ser trocados com a conexão fechada.</source>
        <translation>The connection parameters can only be changed while the connection is closed.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa.</source>
        <translation>A transaction is already active.</translation>
    </message>
    <message>
        <source>A transação falhou e foi desfeita. Nenhuma alteração foi gravada.</source>
        <translation>The transaction failed and was rolled back. No change was saved.</translation>
    </message>
    <message>
        <source>A consulta não tem comandos de atualização.</source>
        <translation>The query has no update statements.</translation>
    </message>
    <message>
        <source>Não há comando de %1 para gravar a alteração.</source>
        <translation>There is no %1 statement to save the change.</translation>
    </message>
    <message>
        <source>O parâmetro &apos;%1&apos; do comando de atualização não corresponde a nenhum campo.</source>
        <translation>Parameter &apos;%1&apos; of the update statement matches no field.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor %2 válido.</source>
        <translation>&apos;%1&apos; is not a valid %2 value.</translation>
    </message>
    <message>
        <source>A conexão recebida não está aberta.</source>
        <translation>The connection handed over is not open.</translation>
    </message>
    <message>
        <source>O texto tem caracteres que a codificação da conexão (%1) não representa.</source>
        <translation>The text has characters that the connection&apos;s encoding (%1) cannot hold.</translation>
    </message>
    <message>
        <source>O número de valores não corresponde ao número de campos da pesquisa.</source>
        <translation>The number of values does not match the number of search fields.</translation>
    </message>
    <message>
        <source>caractere nulo (NUL) no texto</source>
        <translation>null character (NUL) in the text</translation>
    </message>
    <message>
        <source>texto entre apóstrofos sem o apóstrofo final</source>
        <translation>quoted text without its closing quote</translation>
    </message>
    <message>
        <source>nome entre aspas sem as aspas finais</source>
        <translation>quoted name without its closing double quote</translation>
    </message>
    <message>
        <source>comentário /* sem o */ final</source>
        <translation>comment /* without its closing */</translation>
    </message>
    <message>
        <source>parêntese sem o par correspondente</source>
        <translation>unbalanced parenthesis</translation>
    </message>
    <message>
        <source>mais de %1 níveis de parênteses, subconsultas ou CASE aninhados</source>
        <translation>more than %1 levels of nested parentheses, subqueries or CASE</translation>
    </message>
    <message>
        <source>literal que não é do dialeto Oracle (E&apos;...&apos;, B&apos;...&apos;, X&apos;...&apos;, U&amp;&apos;...&apos; ou $...$)</source>
        <translation>literal that is not of the Oracle dialect (E&apos;...&apos;, B&apos;...&apos;, X&apos;...&apos;, U&amp;&apos;...&apos; or $...$)</translation>
    </message>
    <message>
        <source>caractere que não pode iniciar um nome no dialeto Oracle</source>
        <translation>character that cannot start a name in the Oracle dialect</translation>
    </message>
    <message>
        <source>texto depois do END; do bloco</source>
        <translation>text after the END; of the block</translation>
    </message>
    <message>
        <source>bloco BEGIN sem END;</source>
        <translation>BEGIN block without END;</translation>
    </message>
    <message>
        <source>(+) que não se refere a uma só tabela do FROM em uma condição sem OR</source>
        <translation>(+) that does not refer to a single FROM table in a condition without OR</translation>
    </message>
    <message>
        <source>SQL não traduzido (linha %1, coluna %2): %3.</source>
        <translation>SQL not translated (line %1, column %2): %3.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a operação. A operação não foi concluída e nada dela foi gravado.</source>
        <translation>The connection to the database was lost during the operation. The operation was not completed and nothing of it was saved.</translation>
    </message>
    <message>
        <source>A Ordem de Transferência está sendo alterada por outro usuário. Tente novamente.</source>
        <translation>The Transfer Order is being changed by another user. Please try again.</translation>
    </message>
    <message>
        <source>O servidor interrompeu a operação, que passou do tempo permitido. Nada foi gravado; tente novamente.</source>
        <translation>The server stopped the operation, which ran past the time allowed. Nothing was saved; please try again.</translation>
    </message>
</context>
<context>
    <name>errors::RelatorioInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Corporate Systems - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>errors::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>errors::Texts</name>
    <message>
        <source>Não foi possível imprimir: nenhuma impressora disponível.</source>
        <translation>Could not print: no printer available.</translation>
    </message>
    <message>
        <source>Os dados da tela foram mantidos. Deseja reconectar ao banco de dados agora?</source>
        <translation>The data on the screen were kept. Do you want to reconnect to the database now?</translation>
    </message>
    <message>
        <source>Não foi possível reconectar ao banco de dados: %1
Os dados da tela foram mantidos; a próxima operação oferece reconectar de novo.</source>
        <translation>Could not reconnect to the database: %1
The data on the screen were kept; the next operation offers to reconnect again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi restabelecida. Repita a operação que não foi concluída.</source>
        <translation>The connection to the database was re-established. Repeat the operation that was not completed.</translation>
    </message>
</context>
<context>
    <name>frame::ModuleSettings</name>
    <message>
        <source>O arquivo de configurações &quot;%1&quot; contém uma senha e pode ser lido por outros usuários; as permissões devem ser u=rw (0600) ou menos. O arquivo não foi usado.</source>
        <translation>The settings file &quot;%1&quot; holds a password and can be read by other users; its permissions must be u=rw (0600) or less. The file was not used.</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Limpar Filtro</source>
        <translation>C&amp;lear Filter</translation>
    </message>
    <message>
        <source>Mostra a lista sem os critérios do filtro (Ctrl+Shift+F)</source>
        <translation>Shows the list without the filter&apos;s criteria (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Filtro: %1</source>
        <translation>Filter: %1</translation>
    </message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTAINS</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>NOT EQUAL</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>ENDS WITH</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>STARTS WITH</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>GREATER OR EQUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>LESS OR EQUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; do campo %2 não é um número. Corrija o critério.</source>
        <translation>The value &quot;%1&quot; of the field %2 is not a number. Correct the criterion.</translation>
    </message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> KORVA - Sistemas Corporativos</source>
        <translation> KORVA - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>framework::TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>lookup::Colunas</name>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
</context>
<context>
    <name>lookup::LookupDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>lookup::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
</context>
<context>
    <name>lookup::Texts</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>A coluna %1 não existe na pesquisa (ela tem %2 colunas).</source>
        <translation>Column %1 does not exist in the search (it has %2 columns).</translation>
    </message>
</context>
<context>
    <name>lookup::WordSearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
</context>
<context>
    <name>transfer::OrderPrint</name>
    <message>
        <source>todas</source>
        <translation>all</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>qualquer data</source>
        <translation>any date</translation>
    </message>
    <message>
        <source>Empresa: %1; Situações: %2; Embarque: %3</source>
        <translation>Company: %1; Status: %2; Shipping: %3</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ordens de Transferência</source>
        <translation>Transfer Orders</translation>
    </message>
    <message>
        <source>Ordens listadas: %1</source>
        <translation>Orders listed: %1</translation>
    </message>
    <message>
        <source>Ordem de Transferência %1</source>
        <translation>Transfer Order %1</translation>
    </message>
    <message>
        <source>Ordem de Transferência:</source>
        <translation>Transfer Order:</translation>
    </message>
    <message>
        <source>Origem:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Data de Embarque:</source>
        <translation>Shipping Date:</translation>
    </message>
    <message>
        <source>Previsão de Chegada:</source>
        <translation>Expected Arrival:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Shipping Notes:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferencia</name>
    <message>
        <source>Ordem de Transferência</source>
        <translation>Transfer Order</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Void</translation>
    </message>
    <message>
        <source>Cancelar Ordem de Transferência</source>
        <translation>Cancel Transfer Order</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Liberado Expedição</source>
        <translation>Released to Shipping</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Em Transito</source>
        <translation>In Transit</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Chegada</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing List</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Out. Invoice</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir a lista (Ctrl+P)</source>
        <translation>Print the list (Ctrl+P)</translation>
    </message>
    <message>
        <source>Código da Situação</source>
        <translation>Status Code</translation>
    </message>
    <message>
        <source>Data Liberação Expedição</source>
        <translation>Release to Shipping Date</translation>
    </message>
    <message>
        <source>Usuário Liberação Expedição</source>
        <translation>Released to Shipping By</translation>
    </message>
    <message>
        <source>Observação Expedição</source>
        <translation>Shipping Notes</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Cancellation Date</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>Usuário Cancelamento</source>
        <translation>Cancelled By</translation>
    </message>
    <message>
        <source>Data Emissão NFe</source>
        <translation>Invoice Issue Date</translation>
    </message>
    <message>
        <source>Código Transportadora</source>
        <translation>Carrier Code</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Sequencial Nota Saída</source>
        <translation>Outgoing Invoice Sequence</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>e-Invoice</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaCancelamento</name>
    <message>
        <source>Cancelamento Ordem Transferência</source>
        <translation>Transfer Order Cancellation</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaDetalhe</name>
    <message>
        <source>Detalhe Ordem Transferência</source>
        <translation>Transfer Order Detail</translation>
    </message>
    <message>
        <source>Ordem Transferência</source>
        <translation>Transfer Order</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Shipping Date</translation>
    </message>
    <message>
        <source>Previsão Chegada</source>
        <translation>Expected Arrival</translation>
    </message>
    <message>
        <source>Observação Expedição</source>
        <translation>Shipping Notes</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>NFe Transferência</source>
        <translation>Transfer e-Invoice</translation>
    </message>
    <message>
        <source>Processo de Recepção</source>
        <translation>Receiving Process</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>e-Invoice</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing List</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Unitáro</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Altera Itens Pedido</source>
        <translation>Edit Order Items</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Desfazer Processo</source>
        <translation>Undo Release</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir a ordem (Ctrl+P)</source>
        <translation>Print the order (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Histórico de alterações da ordem (Ctrl+H)</source>
        <translation>History of the order&apos;s changes (Ctrl+H)</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaDetalheProduto</name>
    <message>
        <source>Detalhes Itens</source>
        <translation>Item Details</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
</context>
<context>
    <name>transfer::TF_OrdemTransferenciaHistorico</name>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Item:</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>Histórico da Ordem de Transferência %1</source>
        <translation>History of Transfer Order %1</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Todos os itens</source>
        <translation>All items</translation>
    </message>
    <message>
        <source>Cabeçalho da ordem</source>
        <translation>Order header</translation>
    </message>
    <message>
        <source>Todos os usuários</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>Ordem de Transferência: %1</source>
        <translation>Transfer Order: %1</translation>
    </message>
</context>
<context>
    <name>transfer::Texts</name>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Inicial. Por favor verifique.</source>
        <translation>WARNING! The Start Date is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Final. Por favor verifique.</source>
        <translation>WARNING! The End Date is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deverá ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>WARNING! The Start Date must be on or before the End Date. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente é possivel excluir uma Ordem de Transferencia que esteja Pendente.</source>
        <translation>WARNING! Only a Pending Transfer Order can be deleted.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Parâmetros de Transferência cadastro para esta empresa. Por favor verifique!</source>
        <translation>WARNING! No Transfer Parameters are set up for this company. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A empresa: %1 não esta parametrizada como destino da empresa origem %2. <byte value="xd"/>
 Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>WARNING! Company %1 is not set up as a destination of origin company %2. <byte value="xd"/>
 Please set up the Transfer Parameters for the selected company!</translation>
    </message>
    <message>
        <source>Não há Parametros de Transferência cadastrados para a empresa: %1. <byte value="xd"/>
Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>No Transfer Parameters are set up for company %1. <byte value="xd"/>
Please set up the Transfer Parameters for the selected company!</translation>
    </message>
    <message>
        <source>A empresa: %1 não esta parametrizada como destino da empresa origem %2. <byte value="xd"/>
Por favor, configure os Parâmetros de Transferência para a empresa selecionada!</source>
        <translation>Company %1 is not set up as a destination of origin company %2. <byte value="xd"/>
Please set up the Transfer Parameters for the selected company!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Motivo Cancelamento deverá conter no mínimo 10 caracteres. Por favor verifique.</source>
        <translation>WARNING! The Cancellation Reason must have at least 10 characters. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!.</source>
        <translation>WARNING! The Price List must be set in the Transfer Parameters. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Parâmetros Venda cadastro para esta empresa. Por favor verifiquei.</source>
        <translation>WARNING! No Sales Parameters are set up for this company. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Tabela de Preço, cadastro de Parâmetros de Transferência. Por favor verifique!</source>
        <translation>WARNING! The Price List must be set in the Transfer Parameters. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não será possível excluir o item pois existem caixas expedidas. Faça o estorno das mesmas antes de excluir o item.</source>
        <translation>WARNING! The item cannot be deleted because boxes of it have been shipped. Reverse their shipment before deleting the item.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pertence à tabela de preço selecionada. Por favor verifique.</source>
        <translation>WARNING! This product is not in the selected price list. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está liberado na tabela de preço. Por favor verifique.</source>
        <translation>WARNING! This product is not released in the price list. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pode ser vendido pelo agente selecionado. Por favor verifique.</source>
        <translation>WARNING! This product cannot be sold by the selected agent. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível realizar esta operação com um material bloqueado. Por favor verifique.</source>
        <translation>WARNING! This operation is not possible with a blocked material. Please check.</translation>
    </message>
    <message>
        <source>(*Preço Liberado*) - Valor Tabela: </source>
        <translation>(*Released Price*) - List Price: </translation>
    </message>
    <message>
        <source>(*Preço Promocional*) - Valor Tabela: </source>
        <translation>(*Promotional Price*) - List Price: </translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade do item deverá ser maior que ZERO. Por favor verifique.</source>
        <translation>WARNING! The item quantity must be greater than ZERO. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O valor unitário do item deverá ser informado e não pode ser negativo. Por favor verifique.</source>
        <translation>WARNING! The item unit price is required and cannot be negative. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não pode ser vendido pelo Representante informado nos Parâmetros de Transferência! </source>
        <translation>WARNING! This product cannot be sold by the Sales Representative set in the Transfer Parameters! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Produto sem Peso Líquido Cadastrado. Por favor verifique.</source>
        <translation>WARNING! The product has no Net Weight set up. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto já foi Informado Anteriormente nessa Ordem de Transferência. Não pode ser lançado novamente. Por favor verifique.</source>
        <translation>WARNING! This product is already in this Transfer Order. It cannot be entered again. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Produto %1 não está informado na Tabela Base %2 .Verifique!</source>
        <translation>WARNING! Product %1 is not in Base Price List %2. Please check!</translation>
    </message>
    <message>
        <source>Valor unitário não pode ser menor que %1 !</source>
        <translation>The unit price cannot be lower than %1!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Valor unitário não pode ser menor que %1 !</source>
        <translation>WARNING! The unit price cannot be lower than %1!</translation>
    </message>
    <message>
        <source>O valor máximo permitido é de %1</source>
        <translation>The maximum price allowed is %1</translation>
    </message>
    <message>
        <source>O valor máximo permitido é de %1. O Pedido será enviado para Aprovação!</source>
        <translation>The maximum price allowed is %1. The Order will be sent for Approval!</translation>
    </message>
    <message>
        <source>Pedido será enviado para Aprovação</source>
        <translation>The order will be sent for Approval</translation>
    </message>
    <message>
        <source>Deseja liberar a Ordem de Transferência %1 ?</source>
        <translation>Release Transfer Order %1?</translation>
    </message>
    <message>
        <source>Liberação da Ordem de Transferência realizado com sucesso ! !</source>
        <translation>Transfer Order released successfully!</translation>
    </message>
    <message>
        <source>Problemas ao Liberar a Ordem de Transferência !</source>
        <translation>Problems releasing the Transfer Order!</translation>
    </message>
    <message>
        <source>Deseja cancelar a liberação da Ordem de Transferência %1 ?</source>
        <translation>Undo the release of Transfer Order %1?</translation>
    </message>
    <message>
        <source>Cancelado a liberação da Ordem de Transferência com sucesso !</source>
        <translation>Release of the Transfer Order undone successfully!</translation>
    </message>
    <message>
        <source>Problemas ao cancelar a liberação da Ordem de Transferência!</source>
        <translation>Problems undoing the release of the Transfer Order!</translation>
    </message>
    <message>
        <source>A operação foi gravada, mas não foi possível ler novamente a Ordem de Transferência.</source>
        <translation>The operation was saved, but the Transfer Order could not be read again.</translation>
    </message>
    <message>
        <source>A Ordem de Transferência %1 não foi encontrada.</source>
        <translation>Transfer Order %1 was not found.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Destino. Por favor verifique.</source>
        <translation>WARNING! The Destination is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Data Embarque. Por favor verifique.</source>
        <translation>WARNING! The Shipping Date is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A empresa de origem e a de destino devem ser diferentes. Por favor verifique.</source>
        <translation>WARNING! The origin and destination companies must differ. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Previsão Chegada não pode ser anterior à Data Embarque. Por favor verifique.</source>
        <translation>WARNING! The Expected Arrival cannot be before the Shipping Date. Please check.</translation>
    </message>
    <message>
        <source>Ordem Transferência: %1</source>
        <translation>Transfer Order: %1</translation>
    </message>
    <message>
        <source>incluiu a ordem</source>
        <translation>created the order</translation>
    </message>
    <message>
        <source>alterou o cabeçalho</source>
        <translation>changed the header</translation>
    </message>
    <message>
        <source>alterou os itens</source>
        <translation>changed the items</translation>
    </message>
    <message>
        <source>liberou para a expedição</source>
        <translation>released it to shipping</translation>
    </message>
    <message>
        <source>desfez a liberação</source>
        <translation>undid the release</translation>
    </message>
    <message>
        <source>cancelou a ordem</source>
        <translation>voided the order</translation>
    </message>
    <message>
        <source>alterou a situação</source>
        <translation>changed the status</translation>
    </message>
    <message>
        <source>alterou a aprovação</source>
        <translation>changed the approval</translation>
    </message>
    <message>
        <source>excluiu a ordem</source>
        <translation>deleted the order</translation>
    </message>
    <message>
        <source>alterou a ordem</source>
        <translation>changed the order</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Outro usuário alterou esta ordem (%1). A gravação das suas alterações será recusada.</source>
        <translation>Another user changed this order (%1). Saving your changes will be refused.</translation>
    </message>
    <message>
        <source>&amp;Reler a Ordem</source>
        <translation>&amp;Reread Order</translation>
    </message>
    <message>
        <source>Descartar o que foi digitado e ler a ordem como está gravada</source>
        <translation>Discard what was typed and read the order as stored</translation>
    </message>
</context>
<context>
    <name>widgets::DBLookupComboBox</name>
    <message>
        <source>Código: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Nenhuma entrada da lista tem o código %1.</source>
        <translation>No entry of the list has the code %1.</translation>
    </message>
</context>
<context>
    <name>widgets::GridExport</name>
    <message>
        <source>Exportar para planilha...</source>
        <translation>Export to Spreadsheet...</translation>
    </message>
    <message>
        <source>Lendo as linhas da lista...</source>
        <translation>Reading the rows of the list...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Gravando a planilha...</source>
        <translation>Writing the spreadsheet...</translation>
    </message>
    <message>
        <source>Planilha Excel (*.xlsx)</source>
        <translation>Excel spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exportar para planilha</source>
        <translation>Export to Spreadsheet</translation>
    </message>
</context>
<context>
    <name>widgets::Texts</name>
    <message>
        <source>Data inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
</TS>
